#include "core/db/DatabaseWaitLimit.h"

#include "core/records/Variables.h"
#include "platform/os/NestedLoop.h"

#include <QThread>

#include <algorithm>

namespace {

thread_local std::optional<QDeadlineTimer> budget;

std::optional<QDeadlineTimer> &Budget()
{
    return budget;
}

// Blocks the calling thread, the user-interface thread too: nothing else of
// the program runs in the middle of the statement. Short slices, so that a
// close-down started on another thread is noticed within one of them.
bool SleepUnlessClosing(int nMilliseconds)
{
    constexpr qint64 nSlice = 50;
    const QDeadlineTimer deadline(nMilliseconds);
    while (!deadline.hasExpired()) {
        if (!MyAppInfo.bIsRunning)
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min(nSlice, deadline.remainingTime())));
    }
    return MyAppInfo.bIsRunning;
}

} // namespace

DatabaseWaitLimit::DatabaseWaitLimit(int nMilliseconds) : previous(budget)
{
    const QDeadlineTimer deadline(std::max(0, nMilliseconds));
    // An inner limit never extends an outer one.
    budget = previous && previous->deadline() < deadline.deadline() ? *previous : deadline;
    // What a box's loop runs meanwhile waits as it would on its own.
    NestedLoop::PutAsideInEveryLoop(Budget);
}

DatabaseWaitLimit::~DatabaseWaitLimit()
{
    budget = previous;
}

bool DatabaseWaitLimit::WaitBeforeNextAttempt(int nMilliseconds)
{
    int nWait = nMilliseconds;
    if (budget)
        nWait = static_cast<int>(std::min<qint64>(nWait, budget->remainingTime()));
    if (nWait <= 0)
        return false;
    return SleepUnlessClosing(nWait);
}
