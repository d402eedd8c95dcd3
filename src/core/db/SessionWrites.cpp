/*
 * Keeps one flag per thread; each scope remembers the value it replaced and puts it back, so
 * scopes nest.
 */
#include "core/db/SessionWrites.h"

#include <utility>

namespace {

thread_local bool bActive = false;

} // namespace

SessionWriteScope::SessionWriteScope(bool bSessionWrite) : bOuter(std::exchange(bActive, bSessionWrite)) {}

SessionWriteScope::~SessionWriteScope()
{
    bActive = bOuter;
}

bool SessionWriteScope::Active()
{
    return bActive;
}
