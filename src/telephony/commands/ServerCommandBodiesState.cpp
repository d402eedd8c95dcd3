// The commands that hand values to the agent's state and the telephony panel.

#include "telephony/commands/ServerCommandBodies.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "telephony/commands/ServerCommandParser.h"
#include "telephony/commands/ServerCommandPending.h"
#include "telephony/commands/ServerCommandTexts.h"
#include "telephony/commands/ServerCommandWindow.h"
#include "telephony/calls/ValidateTelephony.h"

namespace ServerCommandBodies {

namespace {

// Turns a bool into the answer the commands give: empty for done, otherwise the name of the
// operation that failed.
QString Outcome(bool bDone, const QString &sOperation)
{
    return bDone ? QString() : sOperation + QStringLiteral(" did not take effect.");
}

}

QString Notice(const QString &sSender, const QString &sText, int nSeconds)
{
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, nSeconds);
    return sText;
}

QString LogOnly(const QString &sSender, const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING, sText);
    return sText;
}

QString ValueAt(const QStringList &vPieces, int n)
{
    // Piece 0 stands before the first name, so variable n has its name at 2n - 1 and its value at
    // 2n: the first at 1 and 2, the second at 3 and 4. QStringList::value gives an empty string
    // past the end, so short lists need no check.
    return vPieces.value(2 * n);
}

QString NameAt(const QStringList &vPieces, int n)
{
    return vPieces.value(2 * n - 1);
}

QString PairValue(const QStringList &vPieces, const QString &sName, bool *pbFound)
{
    // Steps over names only, so a value that happens to equal sName is not taken for one. The
    // bound i + 1 also leaves out a last name without a value. The comparison is case-sensitive,
    // unlike the checks the other commands make on NameAt.
    for (qsizetype i = 1; i + 1 < vPieces.size(); i += 2)
        if (vPieces[i] == sName) {
            if (pbFound)
                *pbFound = true;
            return vPieces[i + 1];
        }
    if (pbFound)
        *pbFound = false;
    return {};
}

int IntOr(const QString &sValue, int nAbsent)
{
    // The whole trimmed text must be a number that fits an int: " 42 " gives 42, while "", "4x"
    // and "3000000000" give nAbsent.
    bool bOk = false;
    const int n = sValue.trimmed().toInt(&bOk);
    return bOk ? n : nAbsent;
}

namespace {

// The server's chat ids are 64-bit.
qint64 IdOr(const QString &sValue, qint64 nAbsent)
{
    bool bOk = false;
    const qint64 n = sValue.trimmed().toLongLong(&bOk);
    return bOk ? n : nAbsent;
}

} // namespace

QString ExecutaAgentLog(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    const bool bMessage = NameAt(vPieces, 1).compare(QStringLiteral("Message"), Qt::CaseInsensitive) == 0;
    // The answer of Notice is dropped on purpose: the text is the message to show, not a reason
    // for failure, and returning it would mark the command as not carried out.
    Notice(QStringLiteral("TExecExecutaAgentLogBySIPMsgNOTIFYThread.ExecutaAgentLog"),
           Tr(untTranslateServerCommands::MSG_AGENTLOG) + (bMessage ? ValueAt(vPieces, 1) : QString()));
    return {};
}

bool LogsTheAgentOff(const TServerCommand &command)
{
    // The whole text is compared, so "#Active#true" logs off, but "#Active#True#Other#1" or a
    // space anywhere does not.
    return ServerCommandParser::AsciiUpper(command.sVariables) == QStringLiteral("#ACTIVE#TRUE");
}

QString VerificaLoginAtivo(const TServerCommand &command)
{
    // Set before the check, which takes no argument, and written on every command, so a True from
    // an earlier one does not linger.
    MyLoginAtivo.bDeslogado = LogsTheAgentOff(command);
    return Outcome(TValidate::VerificaLoginAtivo(), QStringLiteral("TValidate.VerificaLoginAtivo"));
}

QString VerificaPausaRestritiva(const TServerCommand &)
{
    return Outcome(TValidate::VerificaPausaRestritiva(), QStringLiteral("TValidate.VerificaPausaRestritiva"));
}

QString VerificaEsperaInfo(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    // Both counts are taken by position whatever their names, and a missing or unreadable one
    // resets its counter to 0 instead of keeping the last value.
    MyQueueWaitingInfo.nWaitingCalls = IntOr(ValueAt(vPieces, 1), 0);
    MyQueueWaitingInfo.nAbandonedCalls = IntOr(ValueAt(vPieces, 2), 0);
    return Outcome(TValidate::VerificaEsperaInfo(), QStringLiteral("TValidate.VerificaEsperaInfo"));
}

QString GetTempoEsperaFila(const TServerCommand &command)
{
    MyTempoEsperaFila = IntOr(ValueAt(ServerCommandParser::VariablePieces(command.sVariables), 1), 0);
    return Outcome(TValidate::GetTempoEsperaFila(), QStringLiteral("TValidate.GetTempoEsperaFila"));
}

QString AtualizaProtocolo(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    // The zeros stand in only when the first variable is absent altogether; one present with an
    // empty value passes on an empty protocol.
    const QString sProtocol = vPieces.size() > 2 ? vPieces[2].trimmed() : QStringLiteral("0000000000");
    return Outcome(TValidate::AtualizaProtocolo(sProtocol), QStringLiteral("TValidate.AtualizaProtocolo"));
}

QString AtualizaCodigoExterno(const TServerCommand &command)
{
    const QString sCode = ValueAt(ServerCommandParser::VariablePieces(command.sVariables), 1).trimmed();
    return Outcome(TValidate::AtualizaCodigoExterno(sCode), QStringLiteral("TValidate.AtualizaCodigoExterno"));
}

QString AtualizaCoreCtrlID(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    // Each id has its own default: three pieces carry the control id and leave the history id at
    // "0". As with the protocol, a value that is present but empty stays empty.
    const QString sCtrlID = vPieces.size() > 2 ? vPieces[2].trimmed() : QStringLiteral("0");
    const QString sHistID = vPieces.size() > 4 ? vPieces[4].trimmed() : QStringLiteral("0");
    return Outcome(TValidate::AtualizaCoreCtrlID(sCtrlID, sHistID), QStringLiteral("TValidate.AtualizaCoreCtrlID"));
}

QString NewChatNotify(const TServerCommand &command)
{
    // These variables are found by name, so their order does not matter, but the letter case does.
    // A missing room becomes -1 and is turned away by the range check.
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    const qint64 nCtrlID = IdOr(PairValue(vPieces, QStringLiteral("CtrlID")), -1);
    const qint64 nHistID = IdOr(PairValue(vPieces, QStringLiteral("HistID")), -1);
    const int nRoom = IntOr(PairValue(vPieces, QStringLiteral("Room")), -1);
    const int nChannel = IntOr(PairValue(vPieces, QStringLiteral("Canal")), 0);
    // Ten chat positions, rooms 1 to 10: any other room names none.
    if (nRoom < 1 || nRoom > 10)
        return LogOnly(QStringLiteral("TExecNewChatNotifyBySIPMsgNOTIFYThread.NewChatNotify"),
                       QStringLiteral("The room ") + QString::number(nRoom) + QStringLiteral(" names no chat position."));
    // Rooms count from 1 and positions from 0, so room 1 is position 0 and room 10 is position 9;
    // the room itself is passed along too.
    return Outcome(ServerCommandPending::ChatAnswer(nRoom - 1, nCtrlID, nHistID, nRoom, nChannel),
                   QStringLiteral("TValidateChat.Answer"));
}

QString CallClassification(const TServerCommand &)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // Outside this situation there is nothing to classify, and the command is answered as done,
    // not as failed.
    if (!MyLoginConf.bPausaPosAtendimentoAct || tel.tSIPState != STATE_ONLINE || tel.tCallDirection == CALL_NONE)
        return {};
    // The && keeps the shown classification from being read when there is no telephony object;
    // that case is answered as not having taken effect.
    return Outcome(ValidateTelephony && ValidateTelephony->CallClassification(ServerCommandWindow::ClassificationAsShown()),
                   QStringLiteral("TValidateTelephony.CallClassification"));
}

}
