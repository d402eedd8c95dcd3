// The pause control: every pause transition of the agent, by the pause
// state and the action asked for.
#include "core/validate/Validate.h"

#include "core/db/DatabaseWaitLimit.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "login/agentday/ModuleHooks.h"
#include "login/pause/PausePanel.h"
#include "login/pause/PauseRows.h"
#include "login/pause/PauseTexts.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseTransition.h"
#include "platform/os/Clock.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QString sPauseControlSender = QStringLiteral("TValidate.PauseControl");
// Codes of the login pause and of any scheduled pause in the state records.
const QString sLoginPauseID = QStringLiteral("10001");
const QString sScheduledPauseID = QStringLiteral("10000");
constexpr int nRefusalSeconds = 2;

bool bTransitionRunning = false;
// What came for the pause while a transition ran, in the order it came.
std::deque<std::function<void()>> vAfterTransition;
// The pause just begun locks the application once its transition has ended;
// its start tells it from a pause that replaced it meanwhile.
std::optional<QDateTime> lockingPauseStart;

// One PauseControl call, carried through the whole transition. PauseControl fills list once the
// transition has begun, from the scheduled or the ordinary pauses as bScheduledPause says; the
// refusal of a second transition logs the request while list is still empty.
struct TPauseRequest {
    QString sPauseName;
    int nPauseIndex;
    TPauseActions_OPT tAction;
    bool bScheduledPause;
    bool bDisplaySystrayMessage;
    bool bUnPauseByTimeout;
    TPausas list;
};

// The live pause record, by reference: a write through it is seen at once by whatever else reads
// MyAppControl, such as the expired-pause window. A step that may have to be undone copies the
// record first and assigns the copy back.
TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

QString FlagText(bool bFlag)
{
    return bFlag ? QStringLiteral("True") : QStringLiteral("False");
}

QString Arguments(const TPauseRequest &request)
{
    return QStringLiteral("sPauseName:") + request.sPauseName + QStringLiteral(", nPauseIndex:") +
           QString::number(request.nPauseIndex) + QStringLiteral(", tAction:") +
           QString::number(request.tAction) + QStringLiteral(", bScheduledPause:") +
           FlagText(request.bScheduledPause) + QStringLiteral(", bDisplaySystrayMessage:") +
           FlagText(request.bDisplaySystrayMessage) + QLatin1Char('.');
}

// The login pause is known by its translated name, not by sLoginPauseID. The comparison is exact,
// without trimming or case folding, so the name kept in the record must be the very text that Tr
// gives.
bool IsLoginPause(const QString &sPauseName)
{
    return sPauseName == Tr(untTranslatePause::LOGIN_PAUSE);
}

void LogError(const QString &sText)
{
    WriteLog(sPauseControlSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sText);
}

// A refusal that asks the agent to choose again: a balloon or a box, and the
// selector dropped down.
void AskAgain(const TPauseRequest &request, const TTextTriple &message)
{
    const QString sText = Tr(message);
    LogError(sText);
    if (request.bDisplaySystrayMessage)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nRefusalSeconds);
    else
        ShowAppMessage(MSG_KIND_ERROR, sText);
    PausePanel::DropDownSelector();
}

// On false the agent has already been told and the selector dropped down. StartPause and
// ChangePause then return true, because the request counts as answered although no pause began.
bool NameChosen(const TPauseRequest &request)
{
    if (!request.sPauseName.trimmed().isEmpty() && request.sPauseName != Tr(untTranslatePause::PLACEHOLDER))
        return true;
    AskAgain(request, untTranslatePause::MSG_1001);
    return false;
}

// Gives back false so that a caller can return it directly as the result of the transition. The
// arguments go to the log only; the agent sees the short balloon.
bool NotFound(const TPauseRequest &request)
{
    LogError(Tr(untTranslatePause::MSG_1011) + Arguments(request));
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untTranslatePause::MSG_1007), nRefusalSeconds);
    return false;
}

bool MinimumTimePassed()
{
    const TPauseControl &pause = Pause();
    // The minimum is in seconds and must be exceeded, not just reached: a pause begun at 10:00:00
    // with a minimum of 60 is still refused at exactly 10:01:00.
    if (Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime))
        return true;
    const QString sText = Tr(untTranslatePause::MSG_1004) + PauseTime::Format(pause.tPauseMinTime);
    LogError(sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nRefusalSeconds);
    return false;
}

qint64 ElapsedNow()
{
    return PauseTime::Between(Pause().tStart, Clock::Now());
}

// The login item, then the item of a scheduled pause, leave the selector.
void RemoveOwnItems()
{
    // Both checks read the name, index and scheduled switch of the current record, so this has to
    // run before ClearPause wipes them or another pause row is applied over them.
    TPauseControl &pause = Pause();
    if (IsLoginPause(pause.sPauseName)) {
        PausePanel::RemoveSelectorItem(pause.nPauseIndex);
        PausePanel::FocusSelector();
        MyMainTimer.MyControlTimer.bLoginPauseEnabled = false;
    }
    if (pause.bPauseScheduled) {
        PausePanel::RemoveSelectorItem(pause.nPauseIndex);
        PausePanel::FocusSelector();
    }
}

void ClearPause(bool bScheduledPause)
{
    // Empties what describes the pause but leaves tState, tStart and tDuration alone; LeavePause
    // and CancelScheduled set the state and the start themselves before they call this.
    TPauseControl &pause = Pause();
    PausePanel::ShowUnpaused();
    pause.sPauseName.clear();
    pause.sPauseID.clear();
    // An index of -1 stands for no selector item; 0 would name the first one.
    pause.nPauseIndex = -1;
    pause.tPauseMinTime = 0;
    pause.tPauseMaxTime = 0;
    PauseRows::ClearSwitches(pause, bScheduledPause);
}

// The pause runs from now on; a pause that locks the application locks it
// once the transition has ended, before PauseControl returns.
void BeginPause(qint64 nMaxShown)
{
    TPauseControl &pause = Pause();
    PausePanel::ShowPaused(pause.sPauseName, nMaxShown, false);
    pause.tState = PAUSE_PAUSED;
    // The start is stored before it is copied into lockingPauseStart, because AfterTransition
    // locks only when the two are still equal.
    pause.tStart = Clock::Now();
    pause.tDuration = 0;
    MyOneSecTimer.bUpdateDurationPauseEnabled = true;
    if (pause.bPauseLockApp)
        lockingPauseStart = pause.tStart;
}

// Entering a pause or waiting for one; nothing of the pause record stays
// changed when the server did not take the action.
bool EnterPause(const TPauseControl &before, bool bScheduling, qint64 nMaxShown)
{
    TPauseControl &pause = Pause();
    // The server is asked before the panel, the state or the timers change, so a refusal leaves
    // only the record to restore. A scheduled pause sends the common scheduled code first and the
    // real pause code second; an immediate one sends the real code first.
    const bool bRecorded =
        bScheduling ? TValidate::UpdateAgentStateMachine(AGENT_ACTION_SCHEDULINGPAUSE, sScheduledPauseID,
                                                         pause.sPauseID, QString())
                    : TValidate::UpdateAgentStateMachine(AGENT_ACTION_PAUSE, pause.sPauseID, QString(), QString());
    if (!bRecorded) {
        // The caller has already written the new pause into the record, so the copy it took
        // beforehand goes back as a whole.
        pause = before;
        return false;
    }
    if (!bScheduling) {
        if (IsLoginPause(pause.sPauseName))
            MyMainTimer.MyControlTimer.bLoginPauseEnabled = MyLoginConf.bPausaLoginTimerAct;
        BeginPause(nMaxShown);
        return true;
    }
    PausePanel::ShowPaused(pause.sPauseName, nMaxShown, true);
    pause.tState = PAUSE_SCHEDULED;
    // Marks the beginning of the wait, not of the pause. BeginPause sets a new start when the
    // pause becomes effective, so the waiting time is not counted as pause time, and the duration
    // display stays off until then.
    pause.tStart = Clock::Now();
    MyOneSecTimer.bUpdateDurationPauseEnabled = false;
    return true;
}

void TakeLoginPause(const TPauseRequest &request)
{
    TPauseControl &pause = Pause();
    pause.nPauseLoginStep = 1;
    pause.sPauseName = request.sPauseName;
    pause.sPauseID = sLoginPauseID;
    pause.nPauseIndex = request.nPauseIndex;
    pause.tPauseMinTime = 2;
    PauseRows::ClearSwitches(pause, request.bScheduledPause);
    // The longest login pause is the sum of the parts that are switched on: with a timer of 60 and
    // a popup of 30 it is 90, with the popup off 60, and with both off 0.
    pause.tPauseMaxTime = (MyLoginConf.bPausaLoginTimerAct ? MyLoginConf.nPausaLoginTimerTmp : 0) +
                          (MyLoginConf.bPausaLoginPopupAct ? MyLoginConf.nPausaLoginPopupTmp : 0);
}

bool StartPause(const TPauseRequest &request)
{
    if (!NameChosen(request))
        return true;
    // Copied before TakeLoginPause or PauseRows::Apply writes to the record; EnterPause needs this
    // state if the server does not take the action.
    const TPauseControl before = Pause();
    // The login pause has no lookup in the pause list here: it skips the row, its limits and the
    // question about running services, and begins at once.
    if (IsLoginPause(request.sPauseName)) {
        TakeLoginPause(request);
        return EnterPause(before, false, Pause().tPauseMaxTime);
    }
    switch (PauseRows::Apply(request.list, request.sPauseName, request.nPauseIndex, request.bScheduledPause,
                             {true, true})) {
    case PauseRows::Outcome::NotFound: return NotFound(request);
    case PauseRows::Outcome::Refused: Pause() = before; return true;
    case PauseRows::Outcome::Applied: break;
    }
    // Asked after the limit checks, whose reads may wait on the database
    // while a call comes in: a pause waiting for the services locks nothing.
    const bool bScheduling = TValidate::CheckServicesRunning(false);
    if (bScheduling)
        Pause().bPauseLockApp = false;
    return EnterPause(before, bScheduling, Pause().tPauseMaxTime);
}

bool LeavePause(const TPauseRequest &request)
{
    TPauseControl &pause = Pause();
    // The login pause may be left at any moment. For another pause that is too short the refusal
    // has been shown, and true means the request was dealt with, not that the pause ended.
    if (!IsLoginPause(pause.sPauseName) && !MinimumTimePassed())
        return true;
    // Nothing local changes until the server has taken the action, so on failure the agent simply
    // stays paused. The last argument tells an end by timeout, "2", from any other end, "1".
    if (!TValidate::UpdateAgentStateMachine(AGENT_ACTION_UNPAUSE, pause.sPauseID, QString(),
                                            request.bUnPauseByTimeout ? QStringLiteral("2") : QStringLiteral("1")))
        return false;
    RemoveOwnItems();
    // Has to be taken before tStart is reset below. The total is then booked under the pause name,
    // which ClearPause empties at the end, so that call must stay last.
    pause.tDuration = ElapsedNow();
    if (!request.bScheduledPause)
        TValidate::UpdatePauseTotalTime(pause.sPauseName, pause.tDuration);
    MyOneSecTimer.bUpdateDurationPauseEnabled = false;
    pause.tState = PAUSE_UNPAUSED;
    pause.tStart = Clock::Now();
    const TModuleHooks &modules = CurrentModuleHooks();
    // The hook may be unset, so it is tested before the call; a lead selection still open is
    // cancelled when the pause ends.
    if (MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead && modules.CancelSelectLead)
        modules.CancelSelectLead();
    ClearPause(request.bScheduledPause);
    return true;
}

// Opens the selector for another pause without telling the server. Name, index and start stay in
// the record, so the current pause keeps running meanwhile and CancelChange can return to it.
bool OpenChange()
{
    if (!IsLoginPause(Pause().sPauseName) && !MinimumTimePassed())
        return true;
    RemoveOwnItems();
    Pause().tState = PAUSE_CHANGING_PAUSE;
    PausePanel::ShowChanging();
    return true;
}

bool ChangePause(const TPauseRequest &request)
{
    if (!NameChosen(request))
        return true;
    TPauseControl &pause = Pause();
    // Choosing the running pause again is refused, blanks at either end ignored; otherwise its
    // start would be reset and its duration would begin again at zero.
    if (request.sPauseName.trimmed() == pause.sPauseName.trimmed()) {
        AskAgain(request, untTranslatePause::MSG_1002);
        return true;
    }
    // Serves twice: to undo the applied row when the change fails, and to supply the code, name
    // and start of the pause being left, which Apply may overwrite.
    const TPauseControl before = pause;
    switch (PauseRows::Apply(request.list, request.sPauseName, request.nPauseIndex, request.bScheduledPause,
                             {true, true})) {
    case PauseRows::Outcome::NotFound: pause = before; return NotFound(request);
    case PauseRows::Outcome::Refused: pause = before; return true;
    case PauseRows::Outcome::Applied: break;
    }
    if (!TValidate::UpdateAgentStateMachine(AGENT_ACTION_CHANGEPAUSE, before.sPauseID, pause.sPauseID, QString())) {
        pause = before;
        return false;
    }
    // The time of the pause left counts for that pause.
    if (!request.bScheduledPause)
        TValidate::UpdatePauseTotalTime(before.sPauseName, PauseTime::Between(before.tStart, Clock::Now()));
    // Restarts the clock for the new pause. If the old one ran for 240 seconds, those have just
    // been added to its own total and the new one counts from 0.
    BeginPause(pause.tPauseMaxTime);
    return true;
}

bool CancelChange()
{
    TPauseControl &pause = Pause();
    // Puts back the items that OpenChange took out through RemoveOwnItems, before the panel is
    // asked to show the old index again.
    if (IsLoginPause(pause.sPauseName))
        PausePanel::AddAndSelectItem(Tr(untTranslatePause::LOGIN_PAUSE));
    if (pause.bPauseScheduled)
        PausePanel::AddAndSelectItem(pause.sPauseName);
    PausePanel::ShowChangeCancelled(pause.nPauseIndex);
    // BeginPause is not called, so tStart is untouched and the time spent choosing counts as part
    // of the pause. The server needs no message, since OpenChange sent none.
    pause.tState = PAUSE_PAUSED;
    return true;
}

bool CancelScheduled(const TPauseRequest &request)
{
    TPauseControl &pause = Pause();
    // Sends the same pair of codes as the scheduling did. No total time is updated afterwards,
    // because the pause never began.
    if (!TValidate::UpdateAgentStateMachine(AGENT_ACTION_CANCELSCHEDULINGPAUSE, sScheduledPauseID, pause.sPauseID,
                                            QString()))
        return false;
    MyOneSecTimer.bUpdateDurationPauseEnabled = false;
    pause.tState = PAUSE_UNPAUSED;
    pause.tStart = Clock::Now();
    ClearPause(request.bScheduledPause);
    return true;
}

bool MakeScheduledEffective(const TPauseRequest &request)
{
    TPauseControl &pause = Pause();
    // The copy still holds PAUSE_SCHEDULED. If the server does not take the pause, restoring it
    // leaves the pause waiting, and a later call can try again.
    const TPauseControl before = pause;
    if (PauseRows::Apply(request.list, request.sPauseName, request.nPauseIndex, request.bScheduledPause,
                         {false, true}) == PauseRows::Outcome::NotFound)
        return NotFound(request);
    if (!TValidate::UpdateAgentStateMachine(AGENT_ACTION_PAUSE, pause.sPauseID, QString(), QString())) {
        pause = before;
        return false;
    }
    BeginPause(pause.tPauseMaxTime);
    return true;
}

// The first call, from PAUSE_NONE, only brings panel and state to unpaused and ignores the pause
// named in the request; starting a pause takes a further call.
bool Initialise()
{
    PausePanel::ShowUnpaused();
    Pause().tState = PAUSE_UNPAUSED;
    return true;
}

// Picks the step from the current state and the action together. The same
// PAUSE_ACTION_PAUSEUNPAUSE starts, leaves, changes or cancels a pause depending on the state. A
// pair without a step changes nothing and still returns true.
bool Dispatch(const TPauseRequest &request)
{
    switch (Pause().tState) {
    case PAUSE_NONE:
        if (request.tAction == PAUSE_ACTION_PAUSEUNPAUSE)
            return Initialise();
        break;
    case PAUSE_UNPAUSED:
        if (request.tAction == PAUSE_ACTION_PAUSEUNPAUSE)
            return StartPause(request);
        break;
    case PAUSE_PAUSED:
        switch (request.tAction) {
        case PAUSE_ACTION_PAUSEUNPAUSE: return LeavePause(request);
        case PAUSE_ACTION_CHANGEPAUSE: return OpenChange();
        // The pause is already running, so only its items leave the selector; state, start and
        // server stay as they are.
        case PAUSE_ACTION_EFFECTIVESCHED: RemoveOwnItems(); return true;
        }
        break;
    case PAUSE_CHANGING_PAUSE:
        if (request.tAction == PAUSE_ACTION_PAUSEUNPAUSE)
            return ChangePause(request);
        if (request.tAction == PAUSE_ACTION_CHANGEPAUSE)
            return CancelChange();
        break;
    case PAUSE_SCHEDULED:
        if (request.tAction == PAUSE_ACTION_PAUSEUNPAUSE)
            return CancelScheduled(request);
        if (request.tAction == PAUSE_ACTION_EFFECTIVESCHED)
            return MakeScheduledEffective(request);
        break;
    }
    return true;
}

// Keeps the flag set for the length of a block, also when the block is left by an exception. The
// destructor clears it without looking at an earlier value, so scopes must not be nested;
// PauseControl refuses before it creates a second one.
class TransitionScope
{
public:
    TransitionScope() { bTransitionRunning = true; }
    ~TransitionScope() { bTransitionRunning = false; }
    TransitionScope(const TransitionScope &) = delete;
    TransitionScope &operator=(const TransitionScope &) = delete;
};

// Whatever came for the pause during the transition, then the lock of the
// pause it began, if that pause is still on.
void AfterTransition()
{
    // Taken out and cleared before the waiting work runs: that work may call PauseControl, which
    // comes through here again and must find only the start of its own pause.
    const std::optional<QDateTime> lockedStart = std::exchange(lockingPauseStart, std::nullopt);
    while (!vAfterTransition.empty()) {
        // Moved out and removed before it runs, because the work may add to the queue or empty it
        // through a transition of its own.
        const std::function<void()> work = std::move(vAfterTransition.front());
        vAfterTransition.pop_front();
        work();
    }
    const TPauseControl &pause = Pause();
    // If a pause began at 10:00:00 and waiting work replaced it with one begun at 10:00:02, the
    // starts differ and no lock is shown here; the newer pause was handled by its own call.
    if (lockedStart && pause.tState == PAUSE_PAUSED && pause.bPauseLockApp && pause.tStart == *lockedStart)
        TValidate::GenericLockApp(LOCKAPP_PAUSE_BLOCKEDMODE);
}

} // namespace

bool PauseTransitionRunning()
{
    return bTransitionRunning;
}

void AfterPauseTransition(std::function<void()> work)
{
    if (!bTransitionRunning) {
        work();
        return;
    }
    vAfterTransition.push_back(std::move(work));
}

bool TValidate::PauseControl(const QString &sPauseName, int nPauseIndex, TPauseActions_OPT tAction,
                             bool bScheduledPause, bool bDisplaySystrayMessage, bool bUnPauseByTimeout)
{
    const TPauseRequest request{sPauseName,      nPauseIndex,           tAction, bScheduledPause,
                                bDisplaySystrayMessage, bUnPauseByTimeout, {}};
    if (bTransitionRunning) {
        // Refused rather than queued: the caller still sees the state it
        // decided on, and periodic callers simply try again later.
        WriteLog(sPauseControlSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("Refused: another pause transition is under way. ") + Arguments(request));
        return false;
    }
    bool bDone = false;
    {
        const TransitionScope scope;
        // With the database down the whole transition waits one reconnection
        // interval, not every attempt of each of its statements, on the thread
        // the agent clicks on.
        const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
        // Taken inside the scope but before anything is changed, so the catch below can restore
        // the record whatever step threw.
        const TPauseControl before = Pause();
        bDone = guarded(sPauseControlSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("PauseControl")), false, [&] {
            try {
                PausePanel::ShowPauseImage();
                TPauseRequest withList = request;
                withList.list = bScheduledPause ? MyPausasAgendadas : MyPausas;
                return Dispatch(withList);
            } catch (...) {
                // A half-taken pause row (a configured time that is not a time)
                // must not leave the record between two pauses.
                Pause() = before;
                // BeginPause may have set this before the exception; the pause it belongs to has
                // just been rolled back and must not lock the application.
                lockingPauseStart.reset();
                throw;
            }
        });
    }
    // Stands outside the block on purpose: the flag is cleared and the database limit has ended,
    // so waiting work can start transitions. bDone is already fixed and reports this request, even
    // if that work changes the pause again.
    AfterTransition();
    return bDone;
}
