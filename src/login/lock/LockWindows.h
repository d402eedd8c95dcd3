#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <functional>

// How a lock window closed.
enum class LockWindowResult {
    Released,  // the right credentials were given
    Abandoned, // the agent gave up (the expired-pause window at login)
    Closed,    // closed by anything else, such as the end of the program
};

// The two modal windows that lock the application. The program installs the
// real windows; tests install scripted answers, so no test blocks on them.
struct LockWindows {
    // The unlock window of a pause that locks the application.
    std::function<LockWindowResult()> ShowUnlock;
    // The expired-pause window, at login or during work.
    std::function<LockWindowResult(TLockApp_OPT tReason)> ShowPauseExpired;
    // While the unlock window is up it shows how long the pause has run.
    std::function<void(const QString &sDuration)> ShowUnlockDuration;
};

void SetLockWindows(LockWindows windows);
const LockWindows &CurrentLockWindows();
