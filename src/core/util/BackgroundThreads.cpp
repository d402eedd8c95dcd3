#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace BackgroundThreads {

namespace {

struct TJob {
    // What the job does when a stop's time runs out while it still works.
    std::function<void()> atBound;
    // A stop's time ran out on it: later waits do not wait for it again.
    bool bGivenUp = false;
};

std::mutex lock;
std::condition_variable ended;
std::map<quint64, TJob> vWorking;
quint64 nNextJob = 0;
std::atomic<bool> bStopping{false};

void CountOff(quint64 nJob)
{
    const std::lock_guard guard(lock);
    vWorking.erase(nJob);
    ended.notify_all();
}

bool WaitUntilNoneWorks(std::unique_lock<std::mutex> &guard, int nMilliseconds)
{
    return ended.wait_for(guard, std::chrono::milliseconds(std::max(0, nMilliseconds)), [] {
        return std::all_of(vWorking.begin(), vWorking.end(), [](const auto &job) { return job.second.bGivenUp; });
    });
}

// A process that ends without the close-down (a test program, an end before
// the main window) still lets its jobs end before Qt's state goes: a job that
// meets the exit's teardown crashes the process as it ends.
void WaitAtTheApplicationsEnd()
{
    constexpr int nAtTheEndMs = 10000;
    WaitForAll(nAtTheEndMs);
}

} // namespace

bool Start(QThread *thread, std::function<void()> atBound, QThread::Priority tPriority)
{
    if (auto *app = QCoreApplication::instance()) {
        thread->moveToThread(app->thread());
        static std::once_flag waitAtTheEnd;
        std::call_once(waitAtTheEnd, [] { qAddPostRoutine(WaitAtTheApplicationsEnd); });
    }
    quint64 nJob = 0;
    {
        const std::lock_guard guard(lock);
        nJob = nNextJob++;
        vWorking.emplace(nJob, TJob{std::move(atBound)});
    }
    // Direct: counted off on the thread itself as its work ends, even after
    // the event loop has stopped.
    QObject::connect(
        thread, &QThread::finished, thread,
        [nJob] { CountOff(nJob); }, Qt::DirectConnection);
    thread->start(tPriority);
    if (!thread->isRunning() && !thread->isFinished()) {
        // The system refused the thread: it never runs, so nothing else would count it off.
        CountOff(nJob);
        thread->deleteLater();
        return false;
    }
    // Connected only now, so the object outlives the check above; a thread
    // that has already ended is removed here (a second request is harmless).
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
    return true;
}

bool StopAll(int nMilliseconds)
{
    bStopping = true;
    std::vector<std::function<void()>> vAtBound;
    {
        std::unique_lock guard(lock);
        const bool bEnded = WaitUntilNoneWorks(guard, nMilliseconds);
        bStopping = false;
        if (bEnded)
            return true;
        // Each job's bound action runs once, outside the lock: it may log or journal.
        for (auto &[nJob, job] : vWorking) {
            if (job.bGivenUp)
                continue;
            job.bGivenUp = true;
            if (job.atBound)
                vAtBound.push_back(std::exchange(job.atBound, nullptr));
        }
    }
    for (const std::function<void()> &atBound : vAtBound)
        atBound();
    return false;
}

bool WaitForAll(int nMilliseconds)
{
    std::unique_lock guard(lock);
    return WaitUntilNoneWorks(guard, nMilliseconds);
}

bool Stopping()
{
    return bStopping;
}

int Running()
{
    const std::lock_guard guard(lock);
    return static_cast<int>(vWorking.size());
}

} // namespace BackgroundThreads
