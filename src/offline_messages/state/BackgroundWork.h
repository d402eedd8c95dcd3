#pragma once

#include <QThread>

#include <utility>

// The module's threads: each is counted from its start to its end, so the
// controller, which some of them call, can wait for them before it goes.
namespace OfflineMessageThreads {

// Starts the thread at the lowest priority; the thread object belongs to the
// user-interface thread and removes itself when its work ends.
void Start(QThread *thread);

// Asks the threads to end their waits and waits until every thread started
// here has ended; false when time ran out.
bool StopAll(int nMilliseconds);

// True while StopAll waits: a thread's own waits end early.
bool Stopping();

} // namespace OfflineMessageThreads

// Runs work on a thread of its own; the work hands its outcome back with a queued call.
template <typename Work>
void RunInBackground(Work &&work)
{
    OfflineMessageThreads::Start(QThread::create(std::forward<Work>(work)));
}
