#include "login/pause/PauseTimerDuties.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PausePanel.h"
#include "login/pause/PauseRows.h"
#include "login/pause/PauseTexts.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseTransition.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"

namespace {

const QString sSender = QStringLiteral("TfrmPrincipal.tmrOneSecTimer");
constexpr int nNoticeSeconds = 5;

TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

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
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sText);
    TValidate::ShowTrayIconMessage(tKind, sText, nNoticeSeconds);
}

void Unpause(bool bByTimeout)
{
    TValidate::PauseControl(SelectorText(), SelectorIndex(), PAUSE_ACTION_PAUSEUNPAUSE, false, false, bByTimeout);
}

void CountDuration()
{
    if (!MyOneSecTimer.bUpdateDurationPauseEnabled)
        return;
    Pause().tDuration = PauseTime::Between(Pause().tStart, Clock::Now());
    PausePanel::ShowDuration(Pause().tDuration);
}

void LockWhenExpired()
{
    const TPauseControl &pause = Pause();
    const bool bInPause = pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE;
    if (bInPause && pause.bPauseActMaxTime && pause.tDuration > pause.tPauseMaxTime)
        TValidate::GenericLockApp(LOCKAPP_PAUSE_EXPIREDTIME);
}

// Idle time counts only while no service runs; a service restarts it.
void WatchActivePause()
{
    TPauseControl &pause = Pause();
    if (!MyLoginConf.bPausaAtivaSLAAct || !pause.bActivePauseControl || pause.tState != PAUSE_PAUSED)
        return;
    if (TValidate::CheckServicesRunning(false)) {
        pause.bActivePauseRunning = false;
        return;
    }
    if (!pause.bActivePauseRunning) {
        pause.bActivePauseRunning = true;
        pause.tActivePauseStart = Clock::Now();
    }
    pause.tActivePauseDuration = PauseTime::Between(pause.tActivePauseStart, Clock::Now());
    if (pause.tActivePauseDuration <= pause.tActivePauseMaxDuration)
        return;
    Notice(MSG_TRAYERROR, MyLoginConf.sPausaAtivaSLAMsg);
    Unpause(true);
}

bool IsPauseOfTheList(const QString &sName)
{
    for (int nRow = 0; nRow < MyPausas.nTotalPausa; ++nRow) {
        if (PauseRows::Cell(MyPausas, PauseRows::PausaDesc, nRow) == sName)
            return true;
    }
    return false;
}

void MakeScheduledEffective()
{
    if (Pause().tState != PAUSE_SCHEDULED || TValidate::CheckServicesRunning(false))
        return;
    const QString sName = SelectorText();
    const int nIndex = SelectorIndex();
    const bool bScheduledPause = !IsPauseOfTheList(sName);
    if (TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_EFFECTIVESCHED, bScheduledPause, false, false))
        return;
    Notice(MSG_TRAYERROR, Tr(untTranslatePause::MSG_1007));
    TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_PAUSEUNPAUSE, bScheduledPause, false, false);
}

// The login pause runs its timer, then its notice, then ends.
void RunLoginPause()
{
    if (!MyMainTimer.MyControlTimer.bLoginPauseEnabled || Pause().tState != PAUSE_PAUSED)
        return;
    TPauseControl &pause = Pause();
    const qint64 nElapsed = PauseTime::Between(pause.tStart, Clock::Now());
    const qint64 nTimer = MyLoginConf.nPausaLoginTimerTmp;
    if (pause.nPauseLoginStep == 1 && nElapsed >= nTimer && MyLoginConf.bPausaLoginPopupAct) {
        pause.nPauseLoginStep = 2;
        QString sNotice = MyLoginConf.sPausaLoginPopupMsg;
        sNotice.replace(QStringLiteral("${SEG}"), QString::number(MyLoginConf.nPausaLoginPopupTmp));
        Notice(MSG_TRAYWARNING, sNotice);
    }
    const qint64 nNotice = MyLoginConf.bPausaLoginPopupAct ? MyLoginConf.nPausaLoginPopupTmp : 0;
    if (nElapsed >= nTimer + nNotice)
        Unpause(false);
}

} // namespace

void RunPauseTimerDuties()
{
    CountDuration();
    // A transition under way may be showing a window; the next tick decides.
    if (PauseTransitionRunning())
        return;
    LockWhenExpired();
    WatchActivePause();
    MakeScheduledEffective();
    RunLoginPause();
}
