/*
 * One atomic flag shared by all threads: the latest report wins, starting as reachable.
 */
#include "core/db/DatabaseReach.h"

#include <atomic>

namespace {

std::atomic<bool> bAway{false};

} // namespace

namespace DatabaseReach {

void Answered()
{
    bAway.store(false);
}

void Missed()
{
    bAway.store(true);
}

bool Away()
{
    return bAway.load();
}

} // namespace DatabaseReach
