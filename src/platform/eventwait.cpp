#include "platform/eventwait.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace zp {

void runKeepingEventsAlive(const std::function<void()>& job)
{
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
