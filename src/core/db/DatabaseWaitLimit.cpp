#include "core/db/DatabaseWaitLimit.h"

#include "core/db/ResponsiveWait.h"

#include <algorithm>

namespace {

thread_local std::optional<QDeadlineTimer> budget;
thread_local int nWaiting = 0;

} // namespace

DatabaseWaitLimit::DatabaseWaitLimit(int nMilliseconds) : previous(budget)
{
    const QDeadlineTimer deadline(std::max(0, nMilliseconds));
    // An inner limit never extends an outer one.
    budget = previous && previous->deadline() < deadline.deadline() ? *previous : deadline;
}

DatabaseWaitLimit::~DatabaseWaitLimit()
{
    budget = previous;
}

bool DatabaseWaitLimit::WaitBeforeNextAttempt(int nMilliseconds)
{
    if (nWaiting > 0)
        return false;
    int nWait = nMilliseconds;
    if (budget)
        nWait = static_cast<int>(std::min<qint64>(nWait, budget->remainingTime()));
    if (nWait <= 0)
        return false;
    ++nWaiting;
    const bool bWaited = ResponsiveWait::For(nWait);
    --nWaiting;
    return bWaited;
}
