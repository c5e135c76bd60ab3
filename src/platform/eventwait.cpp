#include "platform/eventwait.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <thread>

namespace zp {

void runKeepingEventsAlive(const std::function<void()>& job)
{
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        job();
        done = true;
        // queued, so the quit runs on the loop's own thread, even before exec() starts
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // exec() returns early when the application quits; the worker is then awaited below
    if (!done)
        loop.exec();
    worker.join();
    // a quit still queued must not reach the loop after it is gone
    QCoreApplication::removePostedEvents(&loop);
}

} // namespace zp
