/*
 * Renders the rows of a poll as one text for the log. Each row is first laid out as a list of name
 * and value pairs, mixing its own texts with queue settings looked up by its queue code, and the
 * list is then written line by line. A column's number is simply its place in that list, so adding
 * or moving an entry shifts the numbers of those after it. Rows and columns both count from 0.
 */
#include "chat/incoming/ChatRowsLog.h"

#include "chat/calls/ChatConfigValues.h"
#include "core/util/Util.h"

#include <utility>

namespace {

QString KindText(int nKind)
{
    // The default covers kind 4 and any other value, in line with the row's own rule.
    switch (nKind) {
    case 1: return QStringLiteral("Cliente");
    case 3: return QStringLiteral("Supervisor");
    default: return QStringLiteral("Sistema");
    }
}

// The sender's name: the customer's, the chat nickname of the row's user
// (" - " when the users list lacks it), or for the platform's own rows "Sistema".
QString SenderName(const TChatIncomingRow &row)
{
    // A system row also carries the customer's name, because the reader fills it for every kind;
    // the kind decides here, so that such a line is not shown as hers.
    switch (row.nKind) {
    case 1: return row.sCustomerName;
    case 3: {
        QString sNickname;
        // The supervisor is looked up by the row's agent code, trimmed because it is the key of
        // the lookup.
        TUtil::GetGenericInfoAboutAContainer(0, 16, row.sAgentCod.trimmed(), QString(), sNickname);
        return sNickname;
    }
    default: return QStringLiteral("Sistema");
    }
}

// The row's columns by their number; the file's own content is not kept by the poll.
std::vector<std::pair<QString, QString>> Columns(const TChatIncomingRow &row)
{
    // trimmed() returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function. It serves the lookups only, and the queue's own column shows the code as read.
    const QString &sQueue = row.sQueueCod.trimmed();
    std::vector<std::pair<QString, QString>> vColumns{
        {QStringLiteral("ctrl_id"), row.sCtrlID},
        {QStringLiteral("hist_id"), row.sHistID},
        {QStringLiteral("msgs_id"), QString::number(row.nMsgID)},
        {QStringLiteral("datahora"), row.sDateTime},
        {QStringLiteral("canal"), row.sChannel},
        {QStringLiteral("tipoDesc"), KindText(row.nKind)},
        {QStringLiteral("tipo"), QString::number(row.nKind)},
        {QStringLiteral("nome"), SenderName(row)},
        {QStringLiteral("email"), row.sEMail},
        {QStringLiteral("telefone"), row.sPhone},
        {QStringLiteral("assunto"), row.sSubject},
        {QStringLiteral("mensagem"), row.sMessage},
        {QStringLiteral("tovi_pabx_serv_fila_universal_ctr_id"), row.sQueueCod},
        {QStringLiteral("filaDesc"), ChatQueueValue(0, sQueue)},
        {QStringLiteral("is_queue_disconnect_act"), row.sDisconnected},
        {QStringLiteral("is_queue_disconnect_por"), row.sDisconnectedBy},
        {QStringLiteral("inactivity_timeout_act"), ChatQueueValue(4, sQueue)},
        {QStringLiteral("inactivity_timeout_tmp"), ChatQueueValue(5, sQueue)},
        {QStringLiteral("myURLLing"), row.sURLLink},
        {QStringLiteral("tovi_vcrm_cliente_conf_id"), row.sContactID},
        {QStringLiteral("is_sala_id"), row.sRoom},
        {QStringLiteral("cpf"), row.sDocument},
        {QStringLiteral("pedido"), row.sOrder},
        {QStringLiteral("codigo"), row.sExternalCod}};
    // The fixed entries above take columns 0 to 23, so Campo01 is column 24 and Campo20 is column
    // 43.
    for (std::size_t n = 0; n < row.vCustomFields.size(); ++n)
        vColumns.emplace_back(QStringLiteral("Campo%1").arg(n + 1, 2, 10, QLatin1Char('0')), row.vCustomFields[n]);
    // These follow the custom fields, from column 44 to 61. The settings are looked up again for
    // each row, even when several rows share a queue.
    vColumns.insert(vColumns.end(),
                    {{QStringLiteral("is_queue_waiting_time_during"), row.sQueueWaitSeconds},
                     {QStringLiteral("chat_mensagem_saudacao_act"), ChatQueueValue(9, sQueue)},
                     {QStringLiteral("chat_mensagem_saudacao_msg"), ChatQueueValue(10, sQueue)},
                     {QStringLiteral("inactivity_timeout_msg"), ChatQueueValue(6, sQueue)},
                     {QStringLiteral("inactivity_timeout_first_msg"), ChatQueueValue(7, sQueue)},
                     {QStringLiteral("inactivity_timeout_second_msg"), ChatQueueValue(8, sQueue)},
                     {QStringLiteral("chat_mensagem_desconexao_msg"), ChatQueueValue(11, sQueue)},
                     {QStringLiteral("chat_pesquisa_act"), ChatQueueValue(12, sQueue)},
                     {QStringLiteral("chat_pesquisa_cod"), ChatQueueValue(13, sQueue)},
                     {QStringLiteral("tovi_disc_mailing_new_list_id"), row.sLeadID},
                     {QStringLiteral("IDCampanha"), row.sCampaignCod},
                     {QStringLiteral("IDMailing"), row.sMailingCod},
                     {QStringLiteral("LeadTipo"), row.sLeadKind},
                     {QStringLiteral("LeadCodigoExterno"), row.sLeadExternalCod},
                     {QStringLiteral("tovi_chat_motor_conf_id"), row.sEngineID},
                     {QStringLiteral("mime_type"), row.sMimeType},
                     {QStringLiteral("file_name"), row.sFileName},
                     {QStringLiteral("internal_file_name"), row.sInternalFileName}});
    return vColumns;
}

} // namespace

QString ChatRowsLog(const std::vector<TChatIncomingRow> &vRows)
{
    QString sLog = QStringLiteral("Containers and Values Received(\r\n");
    for (std::size_t nRow = 0; nRow < vRows.size(); ++nRow) {
        // For message 815 as the first row, column 2 gives the line
        // "MyAppControl.MyChatInfo.vGetMsg[0, 2]msgs_id::815".
        const auto vColumns = Columns(vRows[nRow]);
        // Only the two numbers go through arg(); names and values are appended afterwards, so a
        // "%1" typed in a customer's message is logged as it stands.
        for (std::size_t nColumn = 0; nColumn < vColumns.size(); ++nColumn)
            sLog += QStringLiteral("MyAppControl.MyChatInfo.vGetMsg[%1, %2]").arg(nRow).arg(nColumn) +
                    vColumns[nColumn].first + QStringLiteral("::") + vColumns[nColumn].second + QStringLiteral("\r\n");
    }
    // With no rows the text is just the opening line and this bracket.
    return sLog + QLatin1Char(')');
}
