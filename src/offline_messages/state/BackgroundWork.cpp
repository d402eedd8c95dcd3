/*
 * Counts the running threads under a lock: Start raises the count, each thread's finished signal
 * lowers it, and StopAll waits for it to reach zero.
 */
#include "offline_messages/state/BackgroundWork.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace OfflineMessageThreads {

namespace {

std::mutex lock;
std::condition_variable ended;
int nRunning = 0;
std::atomic<bool> bStopping{false};

} // namespace

void Start(QThread *thread)
{
    if (auto *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    {
        const std::lock_guard guard(lock);
        // Raised before the thread starts, so StopAll cannot see zero while one is about to run.
        ++nRunning;
    }
    // Direct: counted down on the thread itself as its work ends, even after the event loop has stopped.
    QObject::connect(
        thread, &QThread::finished, thread,
        [] {
            const std::lock_guard guard(lock);
            --nRunning;
            ended.notify_all();
        },
        Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowestPriority);
}

bool StopAll(int nMilliseconds)
{
    bStopping = true;
    std::unique_lock guard(lock);
    // The wait releases the lock, letting ending threads count themselves down. With none running
    // it returns true at once.
    const bool bEnded = ended.wait_for(guard, std::chrono::milliseconds(nMilliseconds), [] { return nRunning == 0; });
    bStopping = false;
    return bEnded;
}

bool Stopping()
{
    return bStopping;
}

} // namespace OfflineMessageThreads
