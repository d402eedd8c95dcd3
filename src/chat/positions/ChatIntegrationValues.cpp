/*
 * Turns a position's chat record into a table of named texts for an integration, and writes the
 * integration's answer back into the same record. The answer stored by
 * SetChatIntegrationLastResult comes out as LAST_RESULT the next time the table is built, so one
 * call can feed the following one. Both functions check the position first, because ChatPosition
 * throws outside its range.
 */
#include "chat/positions/ChatIntegrationValues.h"

#include "chat/positions/ChatPositionRecords.h"
#include "core/util/Util.h"

namespace {

// Has to agree with the number of records behind ChatPosition: a larger value would let its
// exception through.
constexpr int nPositions = 10;

// A channel type without a case gives an empty text, so its key is still present in the table.
QString ChannelName(int nChannelType)
{
    switch (nChannelType) {
    case 0: return QStringLiteral("OTHER");
    case 1: return QStringLiteral("FACEBOOK");
    case 2: return QStringLiteral("TELEGRAM");
    case 3: return QStringLiteral("WHATSAPP");
    case 101: return QStringLiteral("WEBCHAT");
    default: return {};
    }
}

} // namespace

// The custom fields are numbered from 1 with two digits: index 0 becomes CAMPO01 and index 19
// becomes CAMPO20.
QHash<QString, QString> ChatIntegrationValues(int nChatPos)
{
    if (nChatPos < 0 || nChatPos >= nPositions)
        return {};
    const TChatControl &chat = ChatPosition(nChatPos);
    // The external code goes out under two names, CALL_CODEXTERNO and CLIENTE_CODIGO_EXTERNO, so a
    // change to its source must reach both.
    QHash<QString, QString> values{
        {QStringLiteral("LAST_RESULT"), chat.sIntegratorLastResult},
        {QStringLiteral("CALL_FILA_CODIGO"), chat.sQueueCod},
        {QStringLiteral("CALL_FILA_NOME"), chat.sQueueDesc},
        {QStringLiteral("CALL_TIPO_CHAMADA"), ChannelName(chat.tChannelType)},
        {QStringLiteral("CALL_CAMPANHA"), chat.sCampaignID},
        {QStringLiteral("CALL_MAILING"), chat.sMailingID},
        {QStringLiteral("CALL_TELEFONE"), chat.sPhone},
        {QStringLiteral("CALL_HIST_ID"), QString::number(chat.nHistID)},
        {QStringLiteral("CALL_CTRL_ID"), QString::number(chat.nCtrlID)},
        {QStringLiteral("CALL_PROTOCOLO"), chat.sProtocol},
        {QStringLiteral("CALL_CODEXTERNO"), chat.sExternalCod},
        {QStringLiteral("CALL_CLASSIFICACAO"), QString::number(chat.nClassificationID)},
        {QStringLiteral("CALL_CLASSIFICACAO_SUB"), QString::number(chat.nClassificationSubID)},
        {QStringLiteral("CALL_URL"), chat.sURLLink},
        {QStringLiteral("CLIENTE_COD"), chat.sContactID},
        {QStringLiteral("CLIENTE_NOME"), chat.sName},
        {QStringLiteral("CLIENTE_EMAIL"), chat.sEMail},
        {QStringLiteral("CLIENTE_DOCUMENTO"), chat.sDocument},
        {QStringLiteral("CLIENTE_PEDIDO"), chat.sOrder},
        {QStringLiteral("CLIENTE_CODIGO_EXTERNO"), chat.sExternalCod},
    };
    // A field is kept as "Y#name#value" (or "N##"): the value goes out.
    for (int nField = 0; nField < static_cast<int>(chat.sCustomFieldValue.size()); ++nField)
        values.insert(QStringLiteral("CAMPO%1").arg(nField + 1, 2, 10, QLatin1Char('0')),
                      TUtil::SplitAndTrim(QLatin1Char('#'), chat.sCustomFieldValue[static_cast<std::size_t>(nField)]));
    return values;
}

void SetChatIntegrationLastResult(int nChatPos, const QString &sResult)
{
    // A position out of range is ignored without a log entry.
    if (nChatPos >= 0 && nChatPos < nPositions)
        ChatPosition(nChatPos).sIntegratorLastResult = sResult;
}
