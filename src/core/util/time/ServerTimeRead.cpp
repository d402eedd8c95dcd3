/*
 * Holds one atomic timestamp that Mark overwrites and Take swaps for the -1 sentinel, so two
 * concurrent takers cannot get the same mark.
 */
#include "core/util/time/ServerTimeRead.h"

#include "platform/os/SteadyClock.h"

#include <atomic>

namespace {

constexpr qint64 nNone = -1;
std::atomic<qint64> nReadMs{nNone};

} // namespace

namespace ServerTimeRead {

void Mark()
{
    nReadMs = SteadyClock::ElapsedMs();
}

std::optional<qint64> Take()
{
    const qint64 nMs = nReadMs.exchange(nNone);
    return nMs == nNone ? std::nullopt : std::optional<qint64>(nMs);
}

} // namespace ServerTimeRead
