/*
 * Keeps one flag for the whole process, false at start, without a lock.
 */
#include "login/workingday/WorkingDayBegun.h"

namespace {

// User-interface thread only.
bool bWorkingDayBegun = false;

} // namespace

bool WorkingDayBegun()
{
    return bWorkingDayBegun;
}

void SetWorkingDayBegun(bool bBegun)
{
    bWorkingDayBegun = bBegun;
}
