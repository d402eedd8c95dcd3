// The agent state machine recorded on the server, do-not-disturb and the
// services check.
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/db/UnjournaledWrites.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayMessages.h"
#include "login/agentday/AgentStateWrites.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/agentday/ModuleHooks.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

const QString sAgentStateSender = QStringLiteral("TValidate.");

struct TActionRecord {
    int nAcao;
    bool bDoNotDisturb;
    // The action is given up when the server does not record it.
    bool bGivenUpUnrecorded;
};

TActionRecord RecordOf(TAgentStateMachine_OPT tType)
{
    switch (tType) {
    case AGENT_ACTION_LOGIN_WITHPAUSE: return {1, true, false};
    case AGENT_ACTION_LOGIN_WITHOUTPAUSE: return {1, false, false};
    case AGENT_ACTION_LOGOUT: return {2, true, false};
    case AGENT_ACTION_PAUSE: return {3, true, true};
    case AGENT_ACTION_UNPAUSE: return {4, false, true};
    case AGENT_ACTION_CHANGEPAUSE: return {10, true, true};
    case AGENT_ACTION_SCHEDULINGPAUSE: return {11, true, true};
    case AGENT_ACTION_CANCELSCHEDULINGPAUSE: return {12, false, true};
    }
    throw std::invalid_argument("unknown agent action");
}

bool IsTelephonyBusy()
{
    const TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
    const TSIPState_OPT tState = telephony.tSIPState;
    const bool bLineFree =
        tState == STATE_NONE || tState == STATE_ONLINE || tState == STATE_OFFLINE || tState == STATE_REGISTERING;
    return !bLineFree || telephony.MyTransferCallInfo.tTransferState != TRANSFER_NONE ||
           telephony.bInCallClassification || telephony.bInCallAutoClassification;
}

bool IsChatBusy(const TChatControl &chat)
{
    const TChatState_OPT tState = chat.tChatState;
    const bool bFree = tState == CHAT_STATE_NONE || tState == CHAT_STATE_ONLINE || tState == CHAT_STATE_OFFLINE ||
                       tState == CHAT_STATE_REQUESTED;
    return !bFree || chat.bInChatClassification;
}

} // namespace

bool TValidate::UpdateAgentStateMachine(TAgentStateMachine_OPT tType, const QString &sGenericID1,
                                        const QString &sGenericID2, const QString &sParam3)
{
    const QString sMethod = QStringLiteral("UpdateAgentStateMachine");
    return guarded(sAgentStateSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        const TActionRecord record = RecordOf(tType);
        // A pause action the server did not record is refused, so its row must
        // not come back from the journal either. The working day goes on
        // without its login row, and the close-down leaves whatever happens:
        // those rows are journaled.
        std::optional<UnjournaledWrites> unjournaled;
        if (record.bGivenUpUnrecorded && MyAppInfo.bIsRunning)
            unjournaled.emplace();
        // Do-not-disturb follows what the server knows: an action it did not
        // record leaves the agent as the server still sees it.
        if (!InsertAGEStatus(record.nAcao, sGenericID1, sGenericID2, sParam3, QString(), QString()))
            return false;
        SetDoNotDisturb(record.bDoNotDisturb);
        return true;
    });
}

bool TValidate::InsertAGEStatus(int nAcao, const QString &sParam1, const QString &sParam2, const QString &sParam3,
                                const QString &sParam4, const QString &sParam5)
{
    const QString sMethod = QStringLiteral("InsertAGEStatus");
    // A state the server did not take is the agent's business: the balloon
    // tells them, without a box that would stop the working day.
    // A pause or log-off lands after the line states that came before it: at
    // close-down it joins them on the statement threads; otherwise it waits
    // for them, as for a statement of its own, and is written after them. With
    // the database gone meanwhile the action is refused rather than sent
    // ahead of them.
    const bool bClosingDown = !MyAppInfo.bIsRunning;
    const bool bAfterStateRows = bClosingDown || AgentStateWrites::Drain();
    return CallStatement({sMethod, sMethod, &untTranslate::MSG_3014, FailureNotice::TrayBalloon, false}, [&] {
        if (!bAfterStateRows)
            return -2;
        const THelperSQL::TAppIdentity app{
            MyAppInfo.sAppType, TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath()).ProductVersion,
            MyMachineInfo.sIP_Address, MyMachineInfo.sMac_Address_Default, MyMachineInfo.sMainBoard_SerialNumber};
        const TAgentOrganisation org{MyLoginConf.sAgenteCod,   MyLoginConf.nEquipeRespCod,
                                     MyLoginConf.nEquipeCod,   MyLoginConf.nOperacaoCod,
                                     MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
        return THelperSQL::InsertAGEStatus(org, nAcao, app, {sParam1, sParam2, sParam3, sParam4, sParam5},
                                           bClosingDown);
    });
}

bool TValidate::SetDoNotDisturb(bool bEnabled)
{
    const QString sMethod = QStringLiteral("SetDoNotDisturb");
    return guarded(sAgentStateSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        const TModuleHooks &modules = CurrentModuleHooks();
        MyAppControl.bInDND = MyAppInfo.bForceAppTerminate || bEnabled;
        if (modules.TelephonySetDoNotDisturb)
            modules.TelephonySetDoNotDisturb();
        if (modules.ChatSetDoNotDisturb) {
            for (int nChatPos = 0; nChatPos < 10; ++nChatPos)
                modules.ChatSetDoNotDisturb(nChatPos, false);
        }
        if (MyAppControl.bInDND && MyAppInfo.bIsRunning && !MyAppControl.MyPauseControl.bPauseCanDial) {
            if (MyLoginConf.bLeadsAct && MyAppControl.MyCRMInfo.MyLeads.nLastCountRequest > 0) {
                WriteLog(sAgentStateSender + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
                         QStringLiteral("Send a Cancel Request More Leads, we are in Pause!"));
                if (modules.CancelRequestMoreLeads)
                    modules.CancelRequestMoreLeads(8);
            }
            if (MyLoginConf.bMensageriaAct && MyAppControl.MyOfflineMessageInfo.nLastCountRequest >= 0) {
                WriteLog(sAgentStateSender + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
                         QStringLiteral("Send a Cancel Request More OfflineMessages, we are in Pause!"));
                if (modules.CancelRequestMoreOfflineMessages)
                    modules.CancelRequestMoreOfflineMessages();
            }
        }
        return true;
    });
}

bool TValidate::CheckServicesRunning(bool bOnlyVerifyTelephony)
{
    const QString sMethod = QStringLiteral("CheckServicesRunning");
    return guarded(sAgentStateSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        if (IsTelephonyBusy())
            return true;
        if (bOnlyVerifyTelephony || !MyLoginConf.bChatAct)
            return false;
        const auto &chats = MyAppControl.MyChatInfo.MyChatControl;
        return std::any_of(chats.begin(), chats.end(), IsChatBusy);
    });
}
