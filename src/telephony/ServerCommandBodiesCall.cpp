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
#include "telephony/ServerCommandRecords.h"
#include "telephony/ServerCommandTexts.h"
#include "telephony/ValidateTelephony.h"

using namespace untTranslateServerCommands;

namespace ServerCommandBodies {

namespace {

const QString DialSender = QStringLiteral("TExecExecutaDiscagemBySIPMsgNOTIFYThread.ExecutaDiscagem");
const QString HangUpSender = QStringLiteral("TExecExecutaDesligamentoBySIPMsgNOTIFYThread.ExecutaDesligamento");

// With the telephony module off: logged on the APP channel and shown for 5 seconds.
QString ModuleOff(const QString &sSender, const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
    return sText;
}

void BringMainWindowForward()
{
    QWidget *window = CurrentPauseWidgets().frmPrincipal;
    if (!window)
        return;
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
    bool bOk = false;
    const qlonglong nCode = sValue.toLongLong(&bOk);
    return bOk ? QStringLiteral("%1").arg(nCode, 10, 10, QLatin1Char('0')) : QString();
}

}

QString ExecutaDiscagem(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    const QString sPrefix = PairValue(vPieces, QStringLiteral("DialPrefix"));
    const int nMaxDialTime = IntOr(PairValue(vPieces, QStringLiteral("MaxDialTime")), 0);
    const int nMaxCallTime = IntOr(PairValue(vPieces, QStringLiteral("MaxCallTime")), 0);
    const QString sCod = CustomerCode(PairValue(vPieces, QStringLiteral("COD")));
    if (command.sDest.trimmed().isEmpty())
        return {};
    if (MyLoginConf.bFoneBringToFrontAct)
        BringMainWindowForward();
    TValidate::SetWindowFlash(true);
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(DialSender, Tr(MSG_3185));
    ServerCommandPending::ShowTelephonyTab();
    const QString sNumber = TUtil::KeepDialChars(command.sDest);
    MyServerCommandCallInfo.sNumber2Dial = sNumber;
    ServerCommandPending::DatebookCancelAllTodaySchedsByPhoneNumber(sNumber);
    if (MyLoginConf.bLeadsAct)
        ServerCommandPending::GetLeadsByPhoneNumber(sNumber);
    if (ServerCommandPending::Dial(sPrefix, sNumber, nMaxDialTime, nMaxCallTime, sCod))
        return {};
    TValidate::WSSendSIPSMInformation(SIP_STATE_DIAL_ERROR, sCod, QStringLiteral("700"), 0, sPrefix + sNumber, {});
    return QStringLiteral("The number ") + sNumber + QStringLiteral(" was not dialled.");
}

QString ExecutaDesligamento(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    TGenericDisconnected_OPT tBy = BY_SYSTEM;
    if (NameAt(vPieces, 1).compare(QStringLiteral("DisconnectedBy"), Qt::CaseInsensitive) == 0) {
        // A value that names no one counts as the system.
        const int nBy = IntOr(ValueAt(vPieces, 1), BY_SYSTEM);
        if (nBy >= BY_SYSTEM && nBy <= BY_REMOTE)
            tBy = static_cast<TGenericDisconnected_OPT>(nBy);
    }
    if (!MyLoginConf.bFoneAct)
        return ModuleOff(HangUpSender, Tr(MSG_3186));
    ServerCommandPending::ShowTelephonyTab();
    if (!ValidateTelephony || !ValidateTelephony->HangUp(false, false, tBy))
        return LogOnly(HangUpSender, Tr(MSG_6060));
    return {};
}

}
