/*
 * Carries a login from loaded configuration to a running working day. RunSteps goes through the
 * stages in a fixed order: the agent's folder, the main window's records and timers, the login
 * record with queues and pause, telephony, showing the window, then the modules. The stages share
 * the global records, which are reset before the part that uses them starts, and reach the window
 * and modules through WorkingDayParts. A refused agent folder or an exception stops the login, a
 * failed SIP host ends the program, and a part that isn't built is passed over.
 */
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayBegun.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/HalfSecTimerRecords.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginTexts.h"
#include "login/workingday/WorkingDayParts.h"
#include "login/workingday/WorkingDayPlan.h"
#include "login/workingday/WorkingDayTexts.h"
#include "platform/os/OwnerOnly.h"
#include "platform/ui/look/PaintedPause.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace untTranslateWorkingDay;

// The login pause of the platform, in which the agent joins every queue.
constexpr int nLoginPauseId = 10001;

// An agent's first login on this workstation starts from the sample file the
// program folder ships; the exit writes the agent's own values into it.
bool CopySampleCustomFile(const QString &sCustomFile)
{
    QFile sample(MyAppInfo.sAppFilePath + QStringLiteral("Lib/Custom.ini"));
    if (!sample.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(sCustomFile).absolutePath()))
        return false;
    // The agent's own file: no one else may read it, from its first byte.
    QFile custom(sCustomFile);
    // NewOnly makes the open fail if the file already exists, so an agent's saved values can't be
    // overwritten by the sample.
    if (!custom.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnlyFile))
        return false;
    const QByteArray content = sample.readAll();
    if (custom.write(content) == content.size())
        return true;
    // A partly written file must not stay behind: the next login would find it, skip the copy and
    // read it as the agent's settings.
    custom.remove();
    return false;
}

// Answers false only for a refused agent code. A custom file that is missing or can't be read is
// logged and the login goes on without it.
bool MoveToAgentFolder()
{
    LoginFlow::Progress(PROGRESS_AGENT_FOLDER);
    // Must come before the code is joined to a path: a separator or dots in it would lead out of
    // the user's home path.
    if (!WorkingDayPlan::IsAgentFolderName(MyLoginConf.sAgenteCod)) {
        LoginFlow::Log(LOG_LEVEL_ERROR, QStringLiteral("The agent code is not a folder name of digits: refused."));
        return false;
    }
    // Extends the shared path in place, so on entry it must hold the parent folder with its
    // closing slash: "home/" and code 1234 give "home/1234/".
    MyAppInfo.sUserHomePath += MyLoginConf.sAgenteCod + QLatin1Char('/');
    const QString sCustomFile = MyAppInfo.sUserHomePath + QStringLiteral("Lib/Custom.ini");
    if (!QFileInfo::exists(sCustomFile) && CopySampleCustomFile(sCustomFile))
        LoginFlow::Log(LOG_LEVEL_NOTICE, QStringLiteral("Custom File created from the program folder's sample."));
    // Asked again because the copy above may have failed.
    if (!QFileInfo::exists(sCustomFile))
        LoginFlow::Log(LOG_LEVEL_ERROR, Tr(MSG_0028));
    else if (TUtil::ReadCustomIni())
        LoginFlow::Log(LOG_LEVEL_VERBOSE, QStringLiteral("Success to Read Custom File."));
    else
        LoginFlow::Log(LOG_LEVEL_ERROR, Tr(MSG_0029));

    TCallHistoryRNA &rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
    // The unanswered-call count goes on only while the weekday number equals the stored one. This
    // comes before PrepareMainWindow, which carries the count through its reset of the history.
    if (MyLoginConf.tSYSData.dayOfWeek() != rna.nLastUpdateDay)
        rna.nLastCounter = 0;
    return true;
}

void PrepareMainWindow(WorkingDayParts &parts)
{
    LoginFlow::Progress(PROGRESS_TRANSLATE);
    MyAppInfo.sAppType = QStringLiteral("AGENTE");
    MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
    parts.ResizeWindow(true);
    // Each module's state starts over; its record's defaults are that state.
    // The language lays the history pages out from their records, so the
    // previous session's rows must be gone before it runs.
    if (MyLoginConf.bFoneExibirHistorico) {
        // Only the unanswered-call notice's count outlives a login.
        const TCallHistoryRNA rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter = rna.nLastCounter;
        MyAppControl.MyHistoryInfo.MyRNAHistory.nLastUpdateDay = rna.nLastUpdateDay;
        MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
    }
    parts.SetWindowLanguage();

    LoginFlow::Progress(PROGRESS_MODULE_BUTTONS);
    parts.EnableModuleControls(WorkingDayPlan::ModuleControlsOf(MyLoginConf));

    LoginFlow::Progress(PROGRESS_TIMERS);
    // Stop, set the periods, clear the half-second record, then start: the timers thus begin with
    // fresh counts. SetMainTimerPeriods also raises too short refresh times in MyLoginConf itself.
    parts.StopMainTimer();
    WorkingDayPlan::SetMainTimerPeriods(MyLoginConf);
    MyHalfSecTimer = THalfSecTimer{};
    parts.StartTimers();
}

// Clears the do-not-disturb flags, records the login, joins the queues and last applies the pause.
void RecordLoginAndQueues(WorkingDayParts &parts, TProxyType_OPT tProxyType)
{
    LoginFlow::Progress(PROGRESS_AUTOMATED);
    MyAppControl.bInDND = false;
    MyAppControl.bInRedButton = false;
    MyAppControl.MyTelephonyInfo.bInDND = false;
    MyAppControl.MyTelephonyInfo.bInManualDND = false;
    MyAppControl.MyChatInfo.bInDND = false;
    MyAppControl.MyChatInfo.bInManualDND = false;

    // Set before the login is recorded, so that if that call or a later step throws, the
    // close-down still records the logout.
    SetWorkingDayBegun(true);
    TValidate::UpdateAgentStateMachine(
        MyLoginConf.bPausaLoginAct ? AGENT_ACTION_LOGIN_WITHPAUSE : AGENT_ACTION_LOGIN_WITHOUTPAUSE,
        tProxyType == PROXY_TYPE_REMOTE ? QStringLiteral("R") : QStringLiteral("L"),
        WorkingDayPlan::ModuleList(MyLoginConf), QString());

    // Columns of the receptive call queues: 0 FilaCod, 5 FilaFoneAtendAct, 7 FilaPrioridade.
    const TBidimensionalStringArray &vFila = MyFilaChamadasReceptivas.vFila;
    const QString sMember = QStringLiteral("SIP/") + MyLoginConf.sAgenteCod;
    for (int nRow = 0; nRow < MyFilaChamadasReceptivas.nTotalFila; ++nRow) {
        // The array is indexed by column first, then row. A missing cell reads as an empty string,
        // so a short row gives penalty 0 instead of an index error; text that isn't a number gives
        // 0 as well.
        const auto cell = [&](int nColumn) { return vFila.value(nColumn).value(nRow); };
        TQueueMember member;
        member.sMemberName = sMember;
        member.sQueueName = cell(0);
        member.sInterface = sMember;
        member.sStateInterface = sMember;
        member.nPenalty = cell(7).trimmed().toInt();
        // Members join paused under the login pause whether or not bPausaLoginAct is set; the
        // pause control below runs after all of them are inserted.
        member.nPaused = 1;
        member.nPausedAct = 1;
        member.nPauseId = nLoginPauseId;
        member.sActive = TUtil::StrToBoolEx(cell(5)) ? QStringLiteral("Y") : QStringLiteral("N");
        TValidate::InsertPhoneQueueMember(member);
    }

    TPauseControl &pause = MyAppControl.MyPauseControl;
    pause.bPauseExpiredTimeWindow = false;
    pause.bPauseBlockedModeWindow = false;
    pause.tState = PAUSE_NONE;
    // An empty name with index -1 stands for no pause. This call comes first in both cases, so the
    // login pause is applied from a known state.
    TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
    if (MyLoginConf.bPausaLoginAct) {
        const QString sLoginPause = Tr(LOGIN_PAUSE);
        // The index is -1 when there is no pause selector; the pause is then still requested by
        // its name.
        const int nIndex = parts.AddPauseItem(sLoginPause);
        TValidate::PauseControl(sLoginPause, nIndex, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
    }
}

// The live telephony state starts afresh: no call, line, transfer or
// customer of an earlier working day of this run is left. What the
// configuration set (volumes, transfer switches) and the audio devices stay
// for the host's start.
void ResetTelephonyState()
{
    constexpr int nCustomerInfoEntries = 125;
    // Has to be a copy, not a reference: the record it is taken from is overwritten two lines
    // below. A new field that should outlive a login must be added to the list of restored ones.
    const TTelephonyInfo kept = MyAppControl.MyTelephonyInfo;
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel = TTelephonyInfo{};
    tel.nAudioDeviceIn = kept.nAudioDeviceIn;
    tel.nAudioDeviceOut = kept.nAudioDeviceOut;
    tel.nAudioDeviceRing = kept.nAudioDeviceRing;
    tel.vAudioDeviceOutNames = kept.vAudioDeviceOutNames;
    tel.nRingVolPosition = kept.nRingVolPosition;
    tel.nMicVol = kept.nMicVol;
    tel.nSpkVol = kept.nSpkVol;
    tel.nDTMFVol = kept.nDTMFVol;
    tel.nRingVol = kept.nRingVol;
    tel.bBlindTransferEnabled = kept.bBlindTransferEnabled;
    tel.bAttendedTransferEnabled = kept.bAttendedTransferEnabled;
    tel.bSwappedTransferEnabled = kept.bSwappedTransferEnabled;
    tel.sIdleType = QStringLiteral("O");
    // Creates 125 empty entries, so indexes 0 to 124 can be assigned before a customer's data has
    // arrived.
    tel.MyTelephonyCustomerInfo.vInfo = QStringList(nCustomerInfoEntries);
}

// False when the SIP library cannot be loaded: the program ends.
bool StartTelephony(WorkingDayParts &parts)
{
    LoginFlow::Progress(PROGRESS_SIP);
    // Comes before CreateSipHost, so the host starts from the kept devices and volumes and without
    // an old call.
    ResetTelephonyState();
    parts.BlockDialPadPanel(true);
    // Only Failed ends the login. With NotBuilt the configuration check is left out, as there is
    // no host to check it for.
    switch (parts.CreateSipHost()) {
    case TSipHostStart::Failed:
        ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_0010));
        LoginFlow::EndProgram();
        return false;
    case TSipHostStart::NotBuilt:
        LoginFlow::Log(LOG_LEVEL_WARNING, QStringLiteral("No SIP host in this build: the working day runs without "
                                                         "telephone registration."));
        break;
    case TSipHostStart::Created:
        parts.VerifySIPConf();
        break;
    }
    // The ring is emptied before its reader starts: commands left from an earlier session are
    // dropped, and clearing it later could discard new ones.
    MySIPMsgNotifyFifo.bRunning = false;
    MySIPMsgNotifyFifo.Clear();
    if (!parts.StartServerCommandReader())
        LoginFlow::Log(LOG_LEVEL_WARNING, QStringLiteral("No reader of server commands in this build: commands of "
                                                         "the server are not received."));
    return true;
}

// The window is shown before the telephony page is set up and the extension poll starts. Their
// results aren't checked, so a false from either doesn't stop the login.
void ShowMainWindow(WorkingDayParts &parts)
{
    LoginFlow::Progress(PROGRESS_CUSTOM_INFO);
    LoginFlow::Log(LOG_LEVEL_VERBOSE, QStringLiteral("Show frmPrincipal."));
    parts.ShowMainWindow();
    if (MyLoginConf.bFoneAct)
        parts.SetUpTelephonyPage();
    if (MyLoginConf.bRedisAct)
        parts.StartExtensionStatusPoll();
}

// The CRM, offline-message and chat records are reset even when the module is off, so a previous
// agent's data doesn't remain in them. The start results are ignored: one module that reports
// false leaves the others running.
void StartModules(WorkingDayParts &parts)
{
    LoginFlow::Progress(PROGRESS_CRM);
    MyAppControl.MyCRMInfo = TCRMInfo{};
    if (MyLoginConf.bContactsAct || MyLoginConf.bLeadsAct || MyLoginConf.bProposalsAct)
        parts.StartCRM();

    // Only the progress step is shown here; the datebook itself starts last, at the appointments
    // step.
    LoginFlow::Progress(PROGRESS_DATEBOOK);
    LoginFlow::Progress(PROGRESS_OFFLINE_MESSAGE);
    MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
    if (MyLoginConf.bMensageriaAct)
        parts.StartOfflineMessages();

    LoginFlow::Progress(PROGRESS_CHAT);
    MyAppControl.MyChatInfo = TChatInfo{};
    if (MyLoginConf.bChatAct)
        parts.StartChat();

    LoginFlow::Progress(PROGRESS_APPOINTMENTS);
    if (MyLoginConf.bDatebookAct)
        parts.StartDatebook();
}

bool RunSteps(TProxyType_OPT tProxyType)
{
    // Reads and waits the last session left under way deliver nothing into this one.
    LoginGeneration::Begin();
    WorkingDayParts &parts = CurrentWorkingDayParts();
    if (!MoveToAgentFolder()) {
        LoginFlow::Stop(Tr(untTranslateLogin::MSG_0018));
        return false;
    }
    PrepareMainWindow(parts);
    RecordLoginAndQueues(parts, tProxyType);
    // No Stop here, unlike above: StartTelephony has already shown its message and asked for the
    // program's end.
    if (!StartTelephony(parts))
        return false;
    ShowMainWindow(parts);
    StartModules(parts);

    parts.SetStatusBar(WorkingDayPlan::StatusBarPanels(
        MyLoginConf, TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath()).ProductVersion));
    // Comes after StartModules, so the page that opens belongs to a module that has had its start.
    parts.OpenModule(WorkingDayPlan::FirstModuleOf(MyLoginConf));
    parts.ReportEmptyHooks();

    LoginFlow::Progress(PROGRESS_FINISH);
    PaintedPause(1000);
    LoginFlow::Log(LOG_LEVEL_VERBOSE, QStringLiteral("Success on Login."));
    return true;
}

} // namespace

// No exception leaves this function. One thrown after the login was recorded leaves the working
// day marked as begun, so the close-down still has a logout to record.
bool StartWorkingDay(TProxyType_OPT tProxyType)
{
    try {
        return RunSteps(tProxyType);
    } catch (...) {
        LoginFlow::Stop(Tr(untTranslateLogin::MSG_0018));
        return false;
    }
}
