#include "core/db/UnjournaledWrites.h"

#include "platform/os/NestedLoop.h"

#include <utility>

namespace {

thread_local bool bUnjournaled = false;

bool &Unjournaled()
{
    return bUnjournaled;
}

} // namespace

UnjournaledWrites::UnjournaledWrites() : bOuter(std::exchange(bUnjournaled, true))
{
    // What a box's loop runs meanwhile is journaled on its own terms.
    NestedLoop::PutAsideInEveryLoop(Unjournaled);
}

UnjournaledWrites::~UnjournaledWrites()
{
    bUnjournaled = bOuter;
}

bool UnjournaledWrites::Active()
{
    return bUnjournaled;
}
