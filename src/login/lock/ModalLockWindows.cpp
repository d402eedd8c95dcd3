/*
 * Builds the three callbacks that show the lock windows and turn their modal results into lock
 * results. The callbacks call their getters at the time of use, so no window is asked for while
 * ModalLockWindows itself runs.
 */
#include "login/lock/ModalLockWindows.h"

#include "core/validate/Validate.h"
#include "login/pause/frmPauseExpired.h"
#include "login/lock/frmUnlock.h"
#include "platform/os/NestedLoop.h"

#include <QLabel>

namespace {

LockWindowResult ResultOf(int nModalResult)
{
    switch (nModalResult) {
    case QDialog::Accepted: return LockWindowResult::Released;
    case TfrmPauseExpired::ResultAbandoned: return LockWindowResult::Abandoned;
    // Also covers exec() ended by hide(), which leaves the result at 0.
    default: return LockWindowResult::Closed;
    }
}

} // namespace

LockWindows ModalLockWindows(std::function<TfrmUnlock &()> unlock, std::function<TfrmPauseExpired &()> expired)
{
    LockWindows windows;
    // The getter is copied into the lambda, since the parameter is gone once this function
    // returns.
    windows.ShowUnlock = [unlock] {
        TfrmUnlock &window = unlock();
        window.SetWindowLanguage(TValidate::GetStringResource(), LOGIN_BY_AGENT);
        // The agent waits behind it: the server's unpause and logout go on.
        const NestedLoop loop([&window] { window.hide(); }, NestedLoop::OutsideEvents::LetIn);
        return ResultOf(window.exec());
    };
    windows.ShowPauseExpired = [expired](TLockApp_OPT tReason) {
        TfrmPauseExpired &window = expired();
        window.SetWindowLanguage(TValidate::GetStringResource(), tReason);
        // The agent waits behind it: the server's unpause and logout go on.
        const NestedLoop loop([&window] { window.hide(); }, NestedLoop::OutsideEvents::LetIn);
        return ResultOf(window.exec());
    };
    // Reaches the window on screen only if the getter returns that same one.
    windows.ShowUnlockDuration = [unlock](const QString &sDuration) { unlock().lblDurationValue->setText(sDuration); };
    return windows;
}
