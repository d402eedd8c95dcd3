#include "core/db/UnjournaledWrites.h"

#include <utility>

namespace {

thread_local bool bUnjournaled = false;

} // namespace

UnjournaledWrites::UnjournaledWrites() : bOuter(std::exchange(bUnjournaled, true)) {}

UnjournaledWrites::~UnjournaledWrites()
{
    bUnjournaled = bOuter;
}

bool UnjournaledWrites::Active()
{
    return bUnjournaled;
}
