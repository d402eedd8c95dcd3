// The application lock: the main (or login) window hides behind a modal lock
// window while a pause locks the application or a restrictive pause expired.
#include "core/validate/Validate.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "login/lock/LockWindows.h"
#include "login/login/LoginFlow.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"

namespace {

void ShowMainWindow(bool bVisible)
{
    if (QWidget *window = CurrentPauseWidgets().frmPrincipal)
        window->setVisible(bVisible);
}

LockWindowResult ShowPauseExpired(TLockApp_OPT tReason)
{
    const LockWindows &windows = CurrentLockWindows();
    return windows.ShowPauseExpired ? windows.ShowPauseExpired(tReason) : LockWindowResult::Closed;
}

LockWindowResult ShowUnlock()
{
    const LockWindows &windows = CurrentLockWindows();
    return windows.ShowUnlock ? windows.ShowUnlock() : LockWindowResult::Closed;
}

// After a release the dashboard flag is cleared, unless the server already
// lifted the lock (it clears the window flag first).
void EndExpiredLock()
{
    TPauseControl &pause = MyAppControl.MyPauseControl;
    if (pause.bPauseExpiredTimeWindow)
        TValidate::UpdatePausaRestritiva(false);
    pause.bPauseExpiredTimeWindow = false;
}

bool LockOldExpiredTime()
{
    MyAppControl.MyPauseControl.bPauseExpiredTimeWindow = true;
    LoginFlow::ShowLoginWindow(false);
    switch (ShowPauseExpired(LOCKAPP_PAUSE_OLDEXPIREDTIME)) {
    case LockWindowResult::Released:
        EndExpiredLock();
        LoginFlow::ShowLoginWindow(true);
        return true;
    case LockWindowResult::Abandoned: return false;
    case LockWindowResult::Closed: break;
    }
    return true;
}

void LockExpiredTime()
{
    TPauseControl &pause = MyAppControl.MyPauseControl;
    // The unlock window is up: the expiry is looked at again when it closes.
    if (pause.bPauseBlockedModeWindow)
        return;
    pause.bPauseActMaxTime = false;
    pause.bPauseExpiredTimeWindow = true;
    TValidate::UpdatePausaRestritiva(true);
    ShowMainWindow(false);
    if (ShowPauseExpired(LOCKAPP_PAUSE_EXPIREDTIME) == LockWindowResult::Released) {
        EndExpiredLock();
        ShowMainWindow(true);
    }
}

void LockBlockedMode()
{
    TPauseControl &pause = MyAppControl.MyPauseControl;
    pause.bPauseBlockedModeWindow = true;
    ShowMainWindow(false);
    const LockWindowResult result = ShowUnlock();
    pause.bPauseBlockedModeWindow = false;
    // Otherwise the main window stays hidden: a supervisor's release closes the program.
    if (result != LockWindowResult::Released)
        return;
    // The pause went on behind the window: its length as of now, not of the last tick.
    if (MyOneSecTimer.bUpdateDurationPauseEnabled)
        pause.tDuration = PauseTime::Between(pause.tStart, Clock::Now());
    const bool bInPause = pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE;
    if (bInPause && pause.bPauseActMaxTime && pause.tDuration > pause.tPauseMaxTime)
        LockExpiredTime();
    else
        ShowMainWindow(true);
}

} // namespace

bool TValidate::GenericLockApp(TLockApp_OPT tType)
{
    const QString sMethod = QStringLiteral("GenericLockApp");
    return guarded(QStringLiteral("TValidate.") + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        switch (tType) {
        case LOCKAPP_PAUSE_OLDEXPIREDTIME: return LockOldExpiredTime();
        case LOCKAPP_PAUSE_EXPIREDTIME: LockExpiredTime(); return true;
        case LOCKAPP_PAUSE_BLOCKEDMODE: LockBlockedMode(); return true;
        }
        return true;
    });
}
