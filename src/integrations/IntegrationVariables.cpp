/*
 * Gathers the values an integration may send and builds its parameter text from them. A caller
 * first takes a value table for its context (call, chat or offline message), each starting from
 * the agent's values, then passes it with a configuration row to the builder. The builder goes
 * through the row's slots, looks each variable up in the table, and extends the plain text, the
 * encoded text and the item list together. The tables are copies of shared login and telephony
 * records, so they keep the state of the moment they were made.
 */
#include "integrations/IntegrationVariables.h"

#include "core/records/LoginConf.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

#include <QUrl>

namespace {

// A missing row or column reads as empty text, so a short configuration row counts as having its
// last settings unset.
QString Column(const TBidimensionalStringArray &table, int nRow, int nColumn)
{
    return table.value(nRow).value(nColumn);
}

// Two digits are a minimum width: 7 gives CAMPO07 and 100 gives CAMPO100. Configured variable
// names must match this form exactly to be found.
QString CampoName(int nNumber)
{
    return QStringLiteral("CAMPO") + QStringLiteral("%1").arg(nNumber, 2, 10, QLatin1Char('0'));
}

// Encoding turns "&" and "=" inside a value into %26 and %3D, so they cannot be taken for the
// separators of an address.
QString PercentEncodedVariable(const QString &sText)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(sText));
}

QString LastItem(const QString &sText)
{
    return TUtil::SplitAndTrim(QLatin1Char('#'), sText);
}

} // namespace

TIntegrationCall BuildIntegrationCall(const TIntegradorConf &group, int nInd, const TVariableValues &values)
{
    TIntegrationCall call;
    const QString sKind = Column(group.vIntegrador, nInd, 1);
    bool bNumber = false;
    const int nKind = sKind.trimmed().toInt(&bNumber);
    // A kind that is not a number becomes -1, the same as a call never filled in.
    call.nIntegratorType = bNumber ? nKind : -1;
    call.sDest = Column(group.vIntegrador, nInd, 2);
    call.sAuthType = Column(group.vIntegrador, nInd, 3);
    call.sAuthUser = Column(group.vIntegrador, nInd, 4);
    call.sAuthPass = Column(group.vIntegrador, nInd, 5);
    call.sAuthToken = Column(group.vIntegrador, nInd, 6);
    call.sSubject = Column(group.vIntegrador, nInd, 7);
    call.sBody = Column(group.vIntegrador, nInd, 8);
    call.sSeparator = Column(group.vIntegrador, nInd, 9);

    // Unnamed items are numbered by their place among the slots that take
    // part, for the browser and GET kinds only; the others call every one p1.
    const bool bCounted = sKind == QLatin1StringView("2") || sKind == QLatin1StringView("3");
    int nParamHttp = 1;
    const TBidimensionalStringArray &params = group.vIntegradorParams;
    // The parameter row is four blocks of ten columns: slot switched on, variable, own name
    // wanted, and that name. Slot 3 thus reads columns 3, 13, 23 and 33.
    for (int nSlot = 0; nSlot < 10; ++nSlot) {
        const QString sVariable = Column(params, nInd, nSlot + 10);
        if (!TUtil::StrToBoolEx(Column(params, nInd, nSlot)) || sVariable.isEmpty())
            continue;
        // Separator and number advance before the lookup, so an unknown variable still uses up a
        // place. With "&" and the values 1, unknown, 2, a counted kind gives "p1=1&&p3=2". While
        // the text is still empty no separator is added and the number stays 1.
        if (!call.sText.isEmpty()) {
            call.sText += call.sSeparator;
            call.sEncodedText += call.sSeparator;
            if (bCounted)
                ++nParamHttp;
        } else if (bCounted) {
            nParamHttp = 1;
        }
        const auto found = values.constFind(sVariable);
        if (found == values.cend())
            continue;
        TIntegrationItem item;
        // With the own-name switch on, a blank name leaves the item bare; with it off, the
        // numbered name is used.
        if (TUtil::StrToBoolEx(Column(params, nInd, nSlot + 20))) {
            const QString sName = Column(params, nInd, nSlot + 30);
            if (!sName.trimmed().isEmpty())
                item.sName = sName;
        } else {
            item.sName = QStringLiteral("p") + QString::number(nParamHttp);
        }
        item.sValue = *found;
        // Marked here because the variable's name is not kept in the item.
        item.bSecret = sVariable == QLatin1StringView("LOGIN_TOKEN");
        call.sText += item.Bare() ? item.sValue : item.sName + QLatin1Char('=') + item.sValue;
        // Only names and values are encoded; the separator and "=" stay as they are. Name "q" with
        // value "a b&c" gives "q=a b&c" above and "q=a%20b%26c" here.
        call.sEncodedText += item.Bare() ? PercentEncodedVariable(item.sValue) : PercentEncodedVariable(item.sName) + QLatin1Char('=') + PercentEncodedVariable(item.sValue);
        call.vItems.append(item);
    }
    return call;
}

TVariableValues AgentVariableValues()
{
    return {
        {QStringLiteral("AGE_CODIGO"), MyLoginConf.sAgenteCod},
        {QStringLiteral("AGE_CODIGO_EXTERNO"), MyLoginConf.sAgenteCodigoExterno},
        {QStringLiteral("AGE_MATRICULA"), MyLoginConf.sAgenteMatricula},
        {QStringLiteral("AGE_NOME"), MyLoginConf.sAgenteDesc},
        {QStringLiteral("AGE_LOGIN"), MyLoginConf.sAgenteLogin},
        {QStringLiteral("AGE_EMAIL"), MyLoginConf.sAgenteMail},
        {QStringLiteral("AGE_SUPERVISOR"), QString::number(MyLoginConf.nEquipeRespCod)},
        {QStringLiteral("AGE_EQUIPE"), QString::number(MyLoginConf.nEquipeCod)},
        {QStringLiteral("AGE_OPERACAO"), QString::number(MyLoginConf.nOperacaoCod)},
        {QStringLiteral("AGE_DEPARTAMENTO"), QString::number(MyLoginConf.nDepartamentoCod)},
        {QStringLiteral("AGE_EMPRESA"), QString::number(MyLoginConf.nEmpresaCod)},
    };
}

TVariableValues PhoneVariableValues()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    const TIncomingCallParametersInfo &params = tel.MyIncomingCallInfo.MyParams;
    // All empty when no customer information was read for the call.
    const QStringList &vInfo = tel.MyTelephonyCustomerInfo.vInfo;
    // An index past the end gives empty text, but the variable is still put in the table. A slot
    // naming it therefore sends an empty value instead of being skipped as unknown.
    const auto info = [&vInfo](int nIndex) { return LastItem(vInfo.value(nIndex)); };

    TVariableValues values = AgentVariableValues();
    // CALL_CTRL_ID follows the call's direction, with anything but an outgoing call using the
    // incoming record. CALL_CODEXTERNO takes its entry as it stands, while the other customer
    // entries go through LastItem.
    values.insert({
        {QStringLiteral("LAST_RESULT"), tel.sIntegratorLastResult},
        {QStringLiteral("LOGIN_TOKEN"), MyAppInfo.sLoginLastGenericToken},
        {QStringLiteral("CALL_FILA_CODIGO"), params.sQueue},
        {QStringLiteral("CALL_FILA_NOME"), params.sQueueDesc},
        {QStringLiteral("CALL_DDR"), info(3)},
        {QStringLiteral("CALL_TIPO_CHAMADA"), QString::number(params.nOperationType)},
        {QStringLiteral("CALL_CAMPANHA"), info(9)},
        {QStringLiteral("CALL_MAILING"), info(10)},
        {QStringLiteral("CALL_TELEFONE"), tel.sNumber},
        {QStringLiteral("CALL_HIST_ID"), info(0)},
        {QStringLiteral("CALL_CTRL_ID"),
         tel.tCallDirection == CALL_OUTGOING ? tel.MyOutgoingCallInfo.sCoreCtrlID : params.sCoreCtrlID},
        {QStringLiteral("CALL_PROTOCOLO"), params.sProtocol},
        {QStringLiteral("CALL_CODEXTERNO"), vInfo.value(24)},
        {QStringLiteral("CALL_CLASSIFICACAO"), QString::number(tel.nClassificationID)},
        {QStringLiteral("CALL_CLASSIFICACAO_SUB"), QString::number(tel.nClassificationSubID)},
        {QStringLiteral("CLIENTE_COD"), info(12)},
        {QStringLiteral("CLIENTE_NOME"), info(5)},
        {QStringLiteral("CLIENTE_EMAIL"), info(6)},
        {QStringLiteral("CLIENTE_DOCUMENTO"), info(7)},
        {QStringLiteral("CLIENTE_PEDIDO"), info(8)},
    });
    // CAMPO01 .. CAMPO100 are the customer's custom fields, from slot 25 on.
    for (int nNumber = 1; nNumber <= 100; ++nNumber)
        values.insert(CampoName(nNumber), info(24 + nNumber));
    return values;
}

TVariableValues ChatVariableValues(const TVariableValues &chatValues)
{
    TVariableValues values = AgentVariableValues();
    values.insert(QStringLiteral("LOGIN_TOKEN"), MyAppInfo.sLoginLastGenericToken);
    // Inserted last, so a chat value replaces an agent value or the token of the same name.
    values.insert(chatValues);
    return values;
}

TVariableValues OfflineMessageVariableValues(const QStringList &vFields)
{
    TVariableValues values = AgentVariableValues();
    // Names count from 1 and the list from 0: CAMPO01 reads field 0 and CAMPO20 field 19. Missing
    // fields become empty values and extra ones are ignored.
    for (int nNumber = 1; nNumber <= 20; ++nNumber)
        values.insert(CampoName(nNumber), vFields.value(nNumber - 1));
    return values;
}
