#include "platform/eventwait.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace zp {

namespace {
thread_local int g_waits = 0;
} // namespace

int waitsUnderWay() { return g_waits; }

void runKeepingEventsAlive(const std::function<void()>& job)
{
    ++g_waits;
    struct Done {
        ~Done() { --g_waits; }
    } done;
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(job));
    // a finish between the check and exec() still arrives as a queued signal
    if (!watcher.isFinished())
        loop.exec();
    // exec() returns early when the application quits; the job is awaited all the same
    watcher.waitForFinished();
}

} // namespace zp
