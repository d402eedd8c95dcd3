#pragma once

#include "login/lock/LockWindows.h"

class TfrmPauseExpired;
class TfrmUnlock;

// The real lock windows, each prepared in the agent's language and shown
// modally; their modal result becomes the lock's result.
LockWindows ModalLockWindows(TfrmUnlock &unlock, TfrmPauseExpired &expired);
