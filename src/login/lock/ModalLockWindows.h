#pragma once

#include "login/lock/LockWindows.h"

class TfrmPauseExpired;
class TfrmUnlock;

// The real lock windows, each prepared in the agent's language and shown
// modally; their modal result becomes the lock's result. Each window is
// asked for when it is first needed, so that it may be built then.
LockWindows ModalLockWindows(std::function<TfrmUnlock &()> unlock, std::function<TfrmPauseExpired &()> expired);
