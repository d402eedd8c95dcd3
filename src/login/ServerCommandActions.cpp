/*
 * Turns the text of a server command into stored values or arguments and then calls the matching
 * TValidate operation, whose answer is passed back. Values are found by position, not by name, so
 * the order of the pairs matters. Where a record is filled, this happens before the call, since
 * the operation receives no arguments.
 */
#include "login/ServerCommandActions.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QStringList>

namespace {

// Item n of the variables split at "#" (item 0 is what comes before the first "#"), trimmed.
QString Item(const QString &sVariables, int n, const QString &sMissing)
{
    // "#Waiting#5#Abandoned#2" splits into "", "Waiting", "5", "Abandoned" and "2", so the values
    // are items 2 and 4. An item that is present but empty stays empty; sMissing covers only a
    // list that is too short.
    const QStringList vItems = sVariables.split(QLatin1Char('#'));
    return n < vItems.size() ? vItems.at(n).trimmed() : sMissing;
}

int IntegerItem(const QString &sVariables, int n)
{
    return Item(sVariables, n, QString()).toInt();
}

} // namespace

namespace ServerCommands {

bool AgentLogout(const QString &sVariables)
{
    // The whole text is compared, untrimmed. Any other text sets the flag to false, even if it was
    // true before.
    MyLoginAtivo.bDeslogado = sVariables.toUpper() == QStringLiteral("#ACTIVE#TRUE");
    return TValidate::VerificaLoginAtivo();
}

bool AgentUnPauseRestrict()
{
    return TValidate::VerificaPausaRestritiva();
}

bool QueueInfo(const QString &sVariables)
{
    MyQueueWaitingInfo.nWaitingCalls = IntegerItem(sVariables, 2);
    MyQueueWaitingInfo.nAbandonedCalls = IntegerItem(sVariables, 4);
    return TValidate::VerificaEsperaInfo();
}

bool QueueTime(const QString &sVariables)
{
    MyTempoEsperaFila = IntegerItem(sVariables, 2);
    return TValidate::GetTempoEsperaFila();
}

bool SetProtocol(const QString &sVariables)
{
    return TValidate::AtualizaProtocolo(Item(sVariables, 2, QStringLiteral("0000000000")));
}

bool SetExternalCod(const QString &sVariables)
{
    return TValidate::AtualizaCodigoExterno(Item(sVariables, 2, QString()));
}

bool SetCtrlID(const QString &sVariables)
{
    const QString sZero = QStringLiteral("0");
    return TValidate::AtualizaCoreCtrlID(Item(sVariables, 2, sZero), Item(sVariables, 4, sZero));
}

} // namespace ServerCommands
