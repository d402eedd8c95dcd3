// The commands that dial and hang up on the server's order.

#include "telephony/ServerCommandBodies.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/PauseWidgets.h"
#include "telephony/ServerCommandParser.h"
#include "telephony/ServerCommandPending.h"
#include "telephony/ServerCommandTexts.h"
#include "telephony/ServerCommandWindow.h"
#include "telephony/ValidateTelephony.h"

#include <algorithm>

using namespace untTranslateServerCommands;

namespace ServerCommandBodies {

namespace {

const QString DialSender = QStringLiteral("TExecExecutaDiscagemBySIPMsgNOTIFYThread.ExecutaDiscagem");
const QString HangUpSender = QStringLiteral("TExecExecutaDesligamentoBySIPMsgNOTIFYThread.ExecutaDesligamento");

// With the telephony module off: logged on the APP channel and shown for 5 seconds.
QString ModuleOff(const QString &sSender, const QString &sText)
{
    // The text goes back to the caller as well, so that the command can return it as its own
    // result.
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
    return sText;
}

void BringMainWindowForward()
{
    QWidget *window = CurrentPauseWidgets().frmPrincipal;
    if (!window)
        return;
    // A minimized window must be restored first, in the state it had: showNormal on one that was
    // maximized would lose its size.
    if (window->isMinimized()) {
        if (MyWindowComponentInfo.bIsMaximized)
            window->showMaximized();
        else
            window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The customer's code with at least ten digits; empty when it is not an integer.
QString CustomerCode(const QString &sValue)
{
    // The padding only fills up: "42" becomes "0000000042", while a code of twelve digits stays
    // whole. Empty text, letters or a number too large for 64 bits fail the conversion and give an
    // empty code.
    bool bOk = false;
    const qlonglong nCode = sValue.toLongLong(&bOk);
    return bOk ? QStringLiteral("%1").arg(nCode, 10, 10, QLatin1Char('0')) : QString();
}

// What the order does not send stays at these defaults: times of 0 and empty texts.
struct TDialOrder {
    QString sPrefix;
    int nMaxDialTime = 0;
    int nMaxCallTime = 0;
    QString sCod;
    TCustomerInfoParams customer;
};

// Two settings must agree: the display is switched on, and its direction covers outgoing calls,
// alone or with the incoming ones.
bool CustomerDisplayOn()
{
    return MyLoginConf.bFoneExibirAtendimento && (MyLoginConf.tFoneExibirAtendimentoConf == SCREENPOPUP_OUTGOING ||
                                                  MyLoginConf.tFoneExibirAtendimentoConf == SCREENPOPUP_BOTH);
}

// The dial order's variables, by name; the customer's values count only
// while the customer information is shown, and a name the order does not
// know becomes an extra field of the customer while there is room.
TDialOrder ReadDialOrder(const QStringList &vPieces)
{
    TDialOrder order;
    TCustomerInfoParams &c = order.customer;
    // The table points into the order being built, so a match below writes straight into its
    // customer record. A further plain text field needs only a new row here.
    const std::pair<const char *, QString *> vCustomer[] = {
        {"DID", &c.sDID},     {"CALLTYPE", &c.sCallType}, {"CAMPAIGN", &c.sCampaign},     {"MAILING", &c.sMailing},
        {"NAME", &c.sName},   {"EMAIL", &c.sEMail},       {"DOCUMENT", &c.sDocument},     {"ORDER", &c.sOrder},
        {"EXTERNALCOD", &c.sExternalCod},
    };
    const bool bCustomer = CustomerDisplayOn();
    int nExtra = 0;
    // Names stand at odd positions, each followed by its value; piece 0 is skipped. With five
    // pieces the pairs are 1-2 and 3-4; with four, the name at 3 has no value and is left out.
    for (qsizetype i = 1; i + 1 < vPieces.size(); i += 2) {
        const QString &sName = vPieces[i];
        const QString &sValue = vPieces[i + 1];
        // Names match by exact case, and a known name sent twice keeps its last value. The
        // dialling names are tested before the customer check, so they count even while the
        // customer information is not shown.
        if (sName == QLatin1String("DialPrefix"))
            order.sPrefix = sValue;
        else if (sName == QLatin1String("MaxDialTime"))
            order.nMaxDialTime = IntOr(sValue, 0);
        else if (sName == QLatin1String("MaxCallTime"))
            order.nMaxCallTime = IntOr(sValue, 0);
        else if (sName == QLatin1String("COD"))
            order.sCod = CustomerCode(sValue);
        else if (!bCustomer || sName == QLatin1String("TELEPHONE"))
            continue;
        else if (const auto field = std::find_if(std::begin(vCustomer), std::end(vCustomer),
                                                 [&](const auto &f) { return sName == QLatin1String(f.first); });
                 field != std::end(vCustomer))
            *field->second = sValue;
        else if (nExtra < int(c.vTelephonyPresentCustomerInfo.vEnabledField.size())) {
            // The extra fields fill from 0 without gaps, in the order they arrive. An unknown name
            // sent twice takes two of them, and those beyond the array's size are dropped.
            c.vTelephonyPresentCustomerInfo.vEnabledField[nExtra] = true;
            c.vTelephonyPresentCustomerInfo.vDescField[nExtra] = sName;
            c.vTelephonyPresentCustomerInfo.vValueField[nExtra] = sValue;
            ++nExtra;
        }
    }
    return order;
}

}

// An empty result means that the number was dialled or that the order named none; otherwise the
// result is the text saying why no call was made.
QString ExecutaDiscagem(const TServerCommand &command)
{
    const TDialOrder order = ReadDialOrder(ServerCommandParser::VariablePieces(command.sVariables));
    // A blank destination ends here, before the window is raised or flashed.
    if (command.sDest.trimmed().isEmpty())
        return {};
    if (MyLoginConf.bFoneBringToFrontAct)
        BringMainWindowForward();
    TValidate::SetWindowFlash(true);
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(DialSender, Tr(MSG_3185));
    ServerCommandWindow::ShowTelephonyTab();
    // From here on the cleaned number is used, so the number box, the schedules, the leads and the
    // call itself all work with the same digits.
    const QString sNumber = TUtil::KeepDialChars(command.sDest);
    ServerCommandWindow::SetNumberBox(sNumber);
    MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.sNumber2Dial = sNumber;
    ServerCommandPending::DatebookCancelAllTodaySchedsByPhoneNumber(sNumber);
    if (MyLoginConf.bLeadsAct)
        ServerCommandPending::GetLeadsByPhoneNumber(sNumber);
    // The number box and the schedules have already been dealt with by now; only the dialling
    // itself needs this object.
    if (!ValidateTelephony)
        return QStringLiteral("The telephony is not running.");
    if (ValidateTelephony->Dial(ServerCommandWindow::ControlText("cboTelephonyRoute"), order.nMaxDialTime,
                                order.nMaxCallTime, order.sPrefix, sNumber, order.sCod, QString(), MODULE_TELEPHONY,
                                QString(), true, false, 0)) {
        // The customer's details are handed over only once Dial has succeeded. The order is const,
        // so a copy is completed with the direction, code and number, which ReadDialOrder does not
        // put in the customer record.
        TCustomerInfoParams customer = order.customer;
        customer.tCallDirection = CALL_OUTGOING;
        customer.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
        customer.sCod = order.sCod;
        customer.sPhoneNumber = sNumber;
        ValidateTelephony->SetCustomerInfoParams(customer);
        return {};
    }
    // The failure is reported with the prefix and number joined, as they were to be dialled, and
    // with the order's code.
    TValidate::WSSendSIPSMInformation(SIP_STATE_DIAL_ERROR, order.sCod, QStringLiteral("700"), 0,
                                      order.sPrefix + sNumber,
                                      MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.sCoreCtrlID);
    return QStringLiteral("The number ") + sNumber + QStringLiteral(" was not dialled.");
}

QString ExecutaDesligamento(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    TGenericDisconnected_OPT tBy = BY_SYSTEM;
    // Only the first variable is looked at, and its name may come in either case, unlike the names
    // of a dial order.
    if (NameAt(vPieces, 1).compare(QStringLiteral("DisconnectedBy"), Qt::CaseInsensitive) == 0) {
        // A value that names no one counts as the system.
        const int nBy = IntOr(ValueAt(vPieces, 1), BY_SYSTEM);
        // The range is checked before the cast, so that a number outside the enumeration never
        // becomes a value of it; tBy then stays BY_SYSTEM.
        if (nBy >= BY_SYSTEM && nBy <= BY_REMOTE)
            tBy = static_cast<TGenericDisconnected_OPT>(nBy);
    }
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(HangUpSender, Tr(MSG_3186));
    ServerCommandWindow::ShowTelephonyTab();
    // The null test comes first, so a missing telephony object and a refused hang-up end in the
    // same logged text.
    if (!ValidateTelephony || !ValidateTelephony->HangUp(false, false, tBy))
        return LogOnly(HangUpSender, Tr(MSG_6060));
    return {};
}

}
