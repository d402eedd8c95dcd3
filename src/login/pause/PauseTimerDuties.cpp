/*
 * Does the pause work of the one-second timer: it advances the shown duration, locks the
 * application when a pause outlasts its maximum, ends an active pause that stayed idle too long,
 * makes a scheduled pause effective and counts down the login pause. The duties share the pause
 * record in MyAppControl.MyPauseControl and run in a fixed order, each testing for itself whether
 * it applies. To enter or leave a pause they go through TValidate::PauseControl, passing the name
 * and index the selector shows at that moment.
 */
#include "login/pause/PauseTimerDuties.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/lock/LockWindows.h"
#include "login/pause/PausePanel.h"
#include "login/pause/PauseRows.h"
#include "login/pause/PauseTexts.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseTransition.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"
#include "platform/os/NestedLoop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <utility>

namespace {

const QString sPauseTimerSender = QStringLiteral("TfrmPrincipal.tmrOneSecTimer");
constexpr int nNoticeSeconds = 5;

TPauseControl &ActivePause()
{
    return MyAppControl.MyPauseControl;
}

// Without a selector the name is empty, and SelectorIndex answers -1, the same as when nothing is
// chosen.
QString SelectorText()
{
    const QComboBox *selector = CurrentPauseWidgets().cboPause;
    return selector ? selector->currentText() : QString();
}

int SelectorIndex()
{
    const QComboBox *selector = CurrentPauseWidgets().cboPause;
    return selector ? selector->currentIndex() : -1;
}

void Notice(TTrayMessages_OPT tKind, const QString &sText)
{
    WriteLog(sPauseTimerSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sText);
    TValidate::ShowTrayIconMessage(tKind, sText, nNoticeSeconds);
}

void Unpause(bool bByTimeout)
{
    TValidate::PauseControl(SelectorText(), SelectorIndex(), PAUSE_ACTION_PAUSEUNPAUSE, false, false, bByTimeout);
}

// The duration runs for as long as the agent is paused, in the unlock window too.
void CountDuration()
{
    if (!MyOneSecTimer.bUpdateDurationPauseEnabled)
        return;
    // Switched off while the work runs: ProcessEvents below may deliver another tick, and that
    // nested call then returns at once.
    MyOneSecTimer.bUpdateDurationPauseEnabled = false;
    TPauseControl &pause = ActivePause();
    // Measured from the start time rather than by adding ticks, so late or missed ticks lose no
    // time.
    pause.tDuration = PauseTime::Between(pause.tStart, Clock::Now());
    PausePanel::ShowDuration(pause.tDuration);
    const LockWindows &windows = CurrentLockWindows();
    if (pause.bPauseBlockedModeWindow && windows.ShowUnlockDuration) {
        try {
            windows.ShowUnlockDuration(PauseTime::Format(pause.tDuration));
            NestedLoop::ProcessEvents();
        } catch (...) {
            // The window's label is a nicety; the pause goes on without it.
        }
    }
    // The state is read again because events handled above may have ended the pause; in that case
    // the duration stays switched off.
    if (pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE)
        MyOneSecTimer.bUpdateDurationPauseEnabled = true;
}

void LockWhenExpired()
{
    const TPauseControl &pause = ActivePause();
    const bool bInPause = pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE;
    // The maximum itself is still allowed: with 600 seconds, 600 does not lock and 601 does. The
    // condition is tested on every tick that gets here, so the lock is asked for again as long as
    // it holds.
    if (bInPause && pause.bPauseActMaxTime && pause.tDuration > pause.tPauseMaxTime)
        TValidate::GenericLockApp(LOCKAPP_PAUSE_EXPIREDTIME);
}

void LogActivePause(const TPauseControl &pause)
{
    WriteLog(sPauseTimerSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Info of Active Pause Control: bActivePauseRunning: ") +
                 (pause.bActivePauseRunning ? QStringLiteral("True") : QStringLiteral("False")) +
                 QStringLiteral(" - tActivePauseStart: ") + pause.tActivePauseStart.time().toString(u"HH:mm:ss") +
                 QStringLiteral(" - tActivePauseDuration: ") + PauseTime::Format(pause.tActivePauseDuration));
}

// Idle time counts only while no service runs; a service restarts it.
void WatchActivePause()
{
    TPauseControl &pause = ActivePause();
    if (!MyLoginConf.bPausaAtivaSLAAct || !pause.bActivePauseControl || pause.tState != PAUSE_PAUSED)
        return;
    if (TValidate::CheckServicesRunning(false)) {
        // Clearing this makes the next tick without a service take a new start time, so idle time
        // begins again from zero instead of including the service.
        pause.bActivePauseRunning = false;
        LogActivePause(pause);
        return;
    }
    if (!pause.bActivePauseRunning) {
        pause.bActivePauseRunning = true;
        pause.tActivePauseStart = Clock::Now();
        LogActivePause(pause);
    }
    pause.tActivePauseDuration = PauseTime::Between(pause.tActivePauseStart, Clock::Now());
    // With a maximum of 30 seconds the pause goes on at 30 and ends at 31.
    if (pause.tActivePauseDuration <= pause.tActivePauseMaxDuration)
        return;
    Notice(MSG_TRAYERROR, MyLoginConf.sPausaAtivaSLAMsg);
    Unpause(true);
}

// Searches MyPausas alone, by exact name; the scheduled pause passes the negated answer on to
// pause control.
bool IsPauseOfTheList(const QString &sName)
{
    for (int nRow = 0; nRow < MyPausas.nTotalPausa; ++nRow) {
        if (PauseRows::Cell(MyPausas, PauseRows::PausaDesc, nRow) == sName)
            return true;
    }
    return false;
}

// A scheduled pause the server did not take is tried again one reconnection
// interval later, not on every tick, and the agent is told once; a new
// scheduled pause starts afresh.
struct ScheduledPauseRetry {
    QDateTime tScheduledAt;
    QString sName;
    QDateTime tNextTry;
    bool bNoticeShown = false;
};

void MakeScheduledEffective()
{
    // Static, so that the retry time and the notice flag last from one tick to the next.
    static ScheduledPauseRetry retry;
    const TPauseControl &pause = ActivePause();
    if (pause.tState != PAUSE_SCHEDULED || TValidate::CheckServicesRunning(false))
        return;
    const QString sName = SelectorText();
    // The start time and the name together identify a scheduled pause; when either differs, the
    // wait and the notice flag are reset.
    if (retry.tScheduledAt != pause.tStart || retry.sName != sName)
        retry = {pause.tStart, sName, {}, false};
    // An unset time is not valid, so the first attempt is made without waiting.
    if (retry.tNextTry.isValid() && Clock::Now() < retry.tNextTry)
        return;
    const int nIndex = SelectorIndex();
    if (TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_EFFECTIVESCHED, !IsPauseOfTheList(sName), false, false))
        return;
    // The interval is taken as milliseconds: 30000 puts the next attempt 30 seconds away.
    retry.tNextTry = Clock::Now().addMSecs(MyConfigInfo.nDatabaseRecInterval);
    const QString sText = Tr(untTranslatePause::MSG_0033) + sName + Tr(untTranslatePause::MSG_0033_TAIL);
    WriteLog(sPauseTimerSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, sText);
    // The exchange returns the old flag while setting it, so the notice appears on the first
    // failure, whereas the log line above is written on each.
    if (!std::exchange(retry.bNoticeShown, true))
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nNoticeSeconds);
    TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
}

// The login pause counts its seconds in ticks: its timer, then, when the team
// warns, its notice's seconds, then the agent is available again.
void RunLoginPause()
{
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    if (!timer.bLoginPauseEnabled) {
        // Zeroed while the timer is off, so the next login pause counts from the start.
        timer.nCountLoginPause = 0;
        return;
    }
    ++timer.nCountLoginPause;
    TPauseControl &pause = ActivePause();
    const bool bNotice = pause.nPauseLoginStep == 2;
    if (pause.nPauseLoginStep != 1 && !bNotice)
        return;
    const int nSeconds = bNotice ? MyLoginConf.nPausaLoginPopupTmp : MyLoginConf.nPausaLoginTimerTmp;
    // The count has to exceed the setting: with 10 seconds, the tick that brings it to 11 goes on.
    if (timer.nCountLoginPause <= nSeconds)
        return;
    WriteLog(sPauseTimerSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Timer of Login Pause: ") + QString::number(nSeconds) + QStringLiteral(" seconds..."));
    timer.nCountLoginPause = 0;
    timer.bLoginPauseEnabled = false;
    if (!bNotice && MyLoginConf.bPausaLoginPopupAct) {
        QString sNotice = MyLoginConf.sPausaLoginPopupMsg;
        // The closing brace is optional and case does not matter: with 5 seconds, "${SEG}" and
        // "${seg" both become "5".
        sNotice.replace(QRegularExpression(QStringLiteral("\\$\\{SEG\\}?"), QRegularExpression::CaseInsensitiveOption),
                        QString::number(MyLoginConf.nPausaLoginPopupTmp));
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, nNoticeSeconds);
        // Step 2 makes the following ticks count against the notice's seconds; the timer was
        // switched off above and must be on again for that.
        pause.nPauseLoginStep = 2;
        timer.bLoginPauseEnabled = true;
        return;
    }
    // Back to step 1, so that a later login pause begins with its timer and not with the notice.
    pause.nPauseLoginStep = 1;
    Unpause(false);
    // Told once the pause is left, the notice's title is the window's caption without the pause.
    if (bNotice)
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(untTranslatePause::MSG_3170), nNoticeSeconds);
}

} // namespace

void RunPauseTimerDuties()
{
    // Comes first because LockWhenExpired uses the duration stored here, and before the transition
    // check so that the clock keeps running during a transition.
    CountDuration();
    // A transition under way may be showing a window; the next tick decides.
    if (PauseTransitionRunning())
        return;
    LockWhenExpired();
    WatchActivePause();
    MakeScheduledEffective();
    RunLoginPause();
}
