/*
 * Holds one program-wide LockWindows set, replaced whole by the setter and read by reference.
 */
#include "login/LockWindows.h"

namespace {

LockWindows installed;

} // namespace

void SetLockWindows(LockWindows windows)
{
    installed = std::move(windows);
}

const LockWindows &CurrentLockWindows()
{
    return installed;
}
