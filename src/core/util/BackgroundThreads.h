#pragma once

#include <QThread>

#include <functional>
#include <utility>

// The one owner of the program's background jobs: each thread started here is
// counted from its start to its end, so that the close-down can wait for all
// of them before the controllers, the database layer and Qt's own state go.
namespace BackgroundThreads {

// Starts the thread at the given priority; the thread object belongs to the
// user-interface thread and removes itself once its work has ended. atBound
// runs on the thread that waits in StopAll when that wait's time runs out
// while this job still works: a write hands its statements to the journal
// there. False when the thread could not be started: it is not counted then
// and is deleted by the user-interface thread's event loop.
bool Start(QThread *thread, std::function<void()> atBound = {},
           QThread::Priority tPriority = QThread::LowestPriority);

// Asks the jobs to end their waits (Stopping) and waits until every job has
// ended; false when the time ran out, after the atBound of each job still
// working has run. A job the time ran out on is given up: no later wait
// waits for it again.
bool StopAll(int nMilliseconds);

// Waits until every job not given up has ended, without asking them to stop;
// false when the time ran out.
bool WaitForAll(int nMilliseconds);

// True while StopAll waits: a job's own waits end early.
bool Stopping();

// The jobs still working, those given up too.
int Running();

} // namespace BackgroundThreads

// Runs work on a thread of its own, counted by the owner above; the work hands
// its outcome back with a queued call.
template <typename Work>
void RunInBackground(Work &&work)
{
    BackgroundThreads::Start(QThread::create(std::forward<Work>(work)));
}
