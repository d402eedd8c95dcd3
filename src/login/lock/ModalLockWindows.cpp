#include "login/lock/ModalLockWindows.h"

#include "core/validate/Validate.h"
#include "login/pause/frmPauseExpired.h"
#include "login/lock/frmUnlock.h"

#include <QLabel>

namespace {

LockWindowResult ResultOf(int nModalResult)
{
    switch (nModalResult) {
    case QDialog::Accepted: return LockWindowResult::Released;
    case TfrmPauseExpired::ResultAbandoned: return LockWindowResult::Abandoned;
    default: return LockWindowResult::Closed;
    }
}

} // namespace

LockWindows ModalLockWindows(TfrmUnlock &unlock, TfrmPauseExpired &expired)
{
    LockWindows windows;
    windows.ShowUnlock = [&unlock] {
        unlock.SetWindowLanguage(TValidate::GetStringResource(), LOGIN_BY_AGENT);
        return ResultOf(unlock.exec());
    };
    windows.ShowPauseExpired = [&expired](TLockApp_OPT tReason) {
        expired.SetWindowLanguage(TValidate::GetStringResource(), tReason);
        return ResultOf(expired.exec());
    };
    windows.ShowUnlockDuration = [&unlock](const QString &sDuration) { unlock.lblDurationValue->setText(sDuration); };
    return windows;
}
