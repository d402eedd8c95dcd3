// The commands that dial and hang up on the server's order.

#include "telephony/commands/ServerCommandBodies.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/MainWindowForward.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseWidgets.h"
#include "telephony/commands/ServerCommandDialOrder.h"
#include "telephony/commands/ServerCommandParser.h"
#include "telephony/calls/ClickToCallLead.h"
#include "telephony/commands/ServerCommandPending.h"
#include "telephony/commands/ServerCommandTexts.h"
#include "telephony/commands/ServerCommandWindow.h"
#include "telephony/calls/ValidateTelephony.h"

using namespace untTranslateServerCommands;

namespace ServerCommandBodies {

namespace {

const QString DialSender = QStringLiteral("TExecExecutaDiscagemBySIPMsgNOTIFYThread.ExecutaDiscagem");
const QString HangUpSender = QStringLiteral("TExecExecutaDesligamentoBySIPMsgNOTIFYThread.ExecutaDesligamento");

// With the telephony module off: logged on the APP channel and shown for 5 seconds.
QString ModuleOff(const QString &sSender, const QString &sText)
{
    // Logged on the APP channel, unlike Notice and LogOnly, which write to the SIP one; the text
    // is returned so that the caller can answer it as the reason for failure.
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
    return sText;
}

}

// Prepares the window and the number, resolves the lead, then dials. Each early return leaves the
// steps before it done: with the telephony module off, for example, the window has already been
// raised and set flashing, but no number has been written anywhere.
QString ExecutaDiscagem(const TServerCommand &command)
{
    const TDialOrder order = ServerCommandDialOrder::Read(ServerCommandParser::VariablePieces(command.sVariables));
    // A command without a destination is answered empty, which counts as carried out, and touches
    // neither window nor state.
    if (command.sDest.trimmed().isEmpty())
        return {};
    if (QWidget *window = CurrentPauseWidgets().frmPrincipal; window && MyLoginConf.bFoneBringToFrontAct)
        BringMainWindowForward(window);
    TValidate::SetWindowFlash(true);
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(DialSender, Tr(untTranslate::MSG_3185));
    ServerCommandWindow::ShowTelephonyTab();
    // The filtered number, not the raw destination, is used from here on: for the number box, the
    // schedules to cancel, the lead, the dial and the customer record.
    const QString sNumber = TUtil::KeepDialChars(command.sDest);
    ServerCommandWindow::SetNumberBox(sNumber);
    MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.sNumber2Dial = sNumber;
    ServerCommandPending::DatebookCancelAllTodaySchedsByPhoneNumber(sNumber);
    const TClickToCallLead lead = ClickToCallLeadOf(sNumber, DialSender);
    // The agent picks one of several leads first; the chooser dials.
    if (lead.bChoosing)
        return {};
    if (!ValidateTelephony)
        return QStringLiteral("The telephony is not running.");
    if (ValidateTelephony->Dial(ServerCommandWindow::ControlText("cboTelephonyRoute"), order.nMaxDialTime,
                                order.nMaxCallTime, order.sPrefix, sNumber, order.sCod, lead.sLeadPhoneID, lead.tModule,
                                lead.sLeadID, true, false, lead.nQueueID)) {
        // Filled in only once Dial has accepted the call, so a refused one leaves the customer
        // parameters alone. It works on a copy of what the order carried and overwrites direction,
        // kind, code and number.
        TCustomerInfoParams customer = order.customer;
        customer.tCallDirection = CALL_OUTGOING;
        customer.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
        customer.sCod = order.sCod;
        customer.sPhoneNumber = sNumber;
        ValidateTelephony->SetCustomerInfoParams(customer);
        return {};
    }
    // A refused dial is also reported as a dial error, with the number as it would have been
    // dialled: prefix "0" and number "1234" are sent as "01234".
    TValidate::WSSendSIPSMInformation(SIP_STATE_DIAL_ERROR, order.sCod, QStringLiteral("700"), 0,
                                      order.sPrefix + sNumber,
                                      MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.sCoreCtrlID);
    return QStringLiteral("The number ") + sNumber + QStringLiteral(" was not dialled.");
}

namespace {

// A dial that ended busy, unanswered or in error still counts as a call here, so the server can
// hang it up too. States not listed, STATE_ONLINE among them, do not.
bool LineHasCall()
{
    switch (MyAppControl.MyTelephonyInfo.tSIPState) {
    case STATE_INCALL:
    case STATE_DIALING:
    case STATE_RINGING:
    case STATE_DIAL_BUSY:
    case STATE_DIAL_NOANSWER:
    case STATE_DIAL_ERROR: return true;
    default: return false;
    }
}

} // namespace

QString ExecutaDesligamento(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    TGenericDisconnected_OPT tBy = BY_SYSTEM;
    // Only the first variable is looked at; DisconnectedBy in a later position is ignored and the
    // system stays the one who hung up.
    if (NameAt(vPieces, 1).compare(QStringLiteral("DisconnectedBy"), Qt::CaseInsensitive) == 0) {
        // A value that names no one counts as the system.
        const int nBy = IntOr(ValueAt(vPieces, 1), BY_SYSTEM);
        // The range check comes before the cast, so that a number outside BY_SYSTEM to BY_REMOTE
        // never becomes an enumerator that does not exist.
        if (nBy >= BY_SYSTEM && nBy <= BY_REMOTE)
            tBy = static_cast<TGenericDisconnected_OPT>(nBy);
    }
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(HangUpSender, Tr(MSG_3186));
    ServerCommandWindow::ShowTelephonyTab();
    // With no call on the line there is nothing to end: a hang-up would start
    // the wrap-up of a call that never was and hold the agent in it.
    if (!ValidateTelephony || !LineHasCall() || !ValidateTelephony->HangUp(false, false, tBy))
        return LogOnly(HangUpSender, Tr(MSG_6060));
    return {};
}

}
