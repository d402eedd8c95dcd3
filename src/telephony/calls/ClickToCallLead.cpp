/*
 * Finds the lead that belongs to a number about to be dialled by click-to-call. The lookup goes
 * through a module hook and leaves its rows in the shared telephony record: one match fills the
 * result at once, several open the chooser after the agent has been put in the operation pause,
 * and no match gives an empty lead. Refusals on the way to the pause are logged and shown in a
 * balloon.
 */
#include "telephony/calls/ClickToCallLead.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "login/pause/PauseEntry.h"
#include "telephony/commands/ServerCommandTexts.h"
#include "telephony/tab/LeadChooser.h"

using namespace untTranslateServerCommands;

namespace {

constexpr int nLeadNoticeSeconds = 2;

// Answers false in every case, so callers can write "success || Refuse(...)" and return the result
// directly.
bool Refuse(const QString &sSender, const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, nLeadNoticeSeconds);
    return false;
}

// True when the agent is in the operation pause, entered now or already.
bool InOperationPause(const QString &sSender)
{
    const QString sPauseID = QString::number(MyLoginConf.nPausaOperacaoConfID);
    QString sName;
    int nIndex = -1;
    bool bXfer = false;
    bool bOutgoing = false;
    if (!TValidate::GetPauseByID(sPauseID, sName, nIndex, bXfer, bOutgoing))
        return Refuse(sSender, Tr(MSG_6082) + sName);
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    switch (pause.tState) {
    case PAUSE_UNPAUSED: return EnterPauseFromUnpaused(sName, nIndex) || Refuse(sSender, Tr(MSG_6050) + sName);
    // The ids are compared as text, so the stored one must have the plain decimal form that
    // QString::number gives.
    case PAUSE_PAUSED: return pause.sPauseID == sPauseID || Refuse(sSender, Tr(MSG_6051) + pause.sPauseID);
    case PAUSE_CHANGING_PAUSE: return Refuse(sSender, Tr(MSG_6052));
    case PAUSE_SCHEDULED: return pause.sPauseID == sPauseID || Refuse(sSender, Tr(MSG_6053) + pause.sPauseID);
    case PAUSE_NONE: break;
    }
    return Refuse(sSender, Tr(MSG_6049));
}

} // namespace

// Text that is not a whole number or does not fit an int becomes 0: " 12 " gives 12, while "" and
// "12a" give 0.
int QueueIdOf(const QString &sQueueID)
{
    bool bOk = false;
    const int nQueue = sQueueID.trimmed().toInt(&bOk);
    return bOk ? nQueue : 0;
}

TClickToCallLead ClickToCallLeadOf(const QString &sNumber, const QString &sSender)
{
    TClickToCallLead lead;
    TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
    // A new number replaces a choice still open for the last one: its list
    // must not be dialled with this number's leads.
    if (info.bIsInSelectLead) {
        LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick();
        // Set after the cancel, so that the new number is what remains in the record.
        info.sNumber2Dial = sNumber;
    }
    if (!MyLoginConf.bLeadsAct)
        return lead;
    const TModuleHooks &modules = CurrentModuleHooks();
    // The hook fills this same list, so rows of the previous number must be gone first.
    info.vTempLeads.clear();
    if (!modules.GetLeadsByPhoneNumber) {
        WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                 QStringLiteral("TValidateCRM.GetLeadsByPhoneNumber is not part of this build: skipped."));
        info.nTotalLeads = 0;
        return lead;
    }
    info.nTotalLeads = modules.GetLeadsByPhoneNumber(sNumber, info.vTempLeads);
    if (info.nTotalLeads == 1) {
        // first() needs a row, so a hook that answers 1 must also have added one. The value()
        // calls below give an empty string for a missing column.
        const QStringList &vRow = info.vTempLeads.first();
        lead.tModule = MODULE_CRM_LEADS;
        lead.sLeadID = vRow.value(0);
        lead.sLeadPhoneID = vRow.value(2);
        lead.nQueueID = QueueIdOf(vRow.value(3));
    } else if (info.nTotalLeads > 1) {
        // Set before the pause is tried, so it stays true when the pause is refused;
        // bIsInSelectLead is what tells that the chooser was opened.
        lead.bChoosing = true;
        if (InOperationPause(sSender)) {
            info.bIsInSelectLead = true;
            LeadChooser::Open();
        }
    }
    return lead;
}
