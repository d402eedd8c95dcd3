/*
 * Tags work with a counter value and compares it again when the step's turn comes, so leftovers of
 * an earlier login are dropped.
 */
#include "core/records/LoginGeneration.h"

#include "platform/os/EventDoor.h"

#include <atomic>

namespace {

std::atomic<quint64> nCurrent{0};

} // namespace

namespace LoginGeneration {

quint64 Current()
{
    return nCurrent.load();
}

void Begin()
{
    ++nCurrent;
}

void Deliver(quint64 nLogin, std::function<void()> step)
{
    Deliver(nLogin, {}, std::move(step));
}

void Deliver(quint64 nLogin, std::function<bool()> stillOwner, std::function<void()> step)
{
    EventDoor::Post([nLogin, stillOwner = std::move(stillOwner), step = std::move(step)] {
        // A step posted under 3 is dropped if Begin made it 4 meanwhile; an empty stillOwner
        // counts as consent.
        if (nLogin == Current() && (!stillOwner || stillOwner()))
            step();
    });
}

bool DeliverAndWait(quint64 nLogin, const std::function<void()> &step, const std::function<bool()> &abandon)
{
    // Stays false for a stale login and an abandoned step alike.
    bool bRan = false;
    EventDoor::Call(
        [&] {
            if (nLogin != Current())
                return;
            step();
            bRan = true;
        },
        abandon);
    return bRan;
}

} // namespace LoginGeneration
