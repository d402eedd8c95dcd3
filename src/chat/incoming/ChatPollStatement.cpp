/*
 * Builds the select for an agent's new chat messages, runs it and turns each record into a
 * TChatIncomingRow. The select list and the row reader are tied by column name only, so a renamed
 * alias must change in both. A message id that is not a number fails the whole read, while
 * std::invalid_argument from reading the other columns drops just that row. Any other exception
 * passes on to the caller.
 */
#include "chat/incoming/ChatPollStatement.h"

#include "config/statements/StatementBuilder.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "platform/db/DatabaseConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace {

const QString sPollStatementSender = QStringLiteral("THelperSQL.GetChatMessages");
// The limit is shared by all chats of one statement. Because the rows are ordered by message id,
// the oldest 1000 are returned and newer ones stay above their bounds for a later read.
constexpr int nRowLimit = 1000;

// Each chat's messages past its bound, named on the message table so that
// the read is a range of its (history id, id) index, whatever the table holds.
QString Bounds(const std::vector<TChatPollTarget> &vTargets)
{
    // History 7 read up to 120 and history 9 up to 45 give one condition for id 7 with m.id > 120,
    // then " or ", then one for id 9 with m.id > 45. No targets give an empty text, which the
    // caller must keep out of the statement.
    QStringList vBounds;
    for (const TChatPollTarget &target : vTargets)
        vBounds.append(QStringLiteral("(m.tovi_core_contatos_chat_hist_id = %1 and m.id > %2)")
                           .arg(SqlQuote::integer(target.nHistID), SqlQuote::integer(target.nLastMsgID)));
    return vBounds.join(QStringLiteral(" or "));
}

QString Selected()
{
    // ReadRow finds these columns by name, so names that occur in several tables need care: the
    // three ids have aliases, plain "tipo" is the message's kind while the lead's is "LeadTipo",
    // and plain "codigo" is the chat's while the lead's is "LeadCodigoExterno".
    QStringList vColumns{QStringLiteral("c.id as ctrl_id"),
                         QStringLiteral("h.id as hist_id"),
                         QStringLiteral("m.id as msgs_id"),
                         QStringLiteral("m.datahora as datahora"),
                         QStringLiteral("c.tovi_chat_motor_conf_id"),
                         QStringLiteral("c.canal"),
                         QStringLiteral("m.tipo"),
                         QStringLiteral("h.tovi_work_colaborador_conf_id as AgenteCod"),
                         QStringLiteral("c.nome"),
                         QStringLiteral("c.email"),
                         QStringLiteral("c.telefone"),
                         QStringLiteral("c.assunto"),
                         QStringLiteral("m.mime_type"),
                         QStringLiteral("m.mensagem"),
                         QStringLiteral("m.file_name"),
                         QStringLiteral("m.internal_file_name"),
                         QStringLiteral("h.tovi_pabx_serv_fila_universal_ctr_id"),
                         QStringLiteral("h.is_queue_waiting_time_during"),
                         QStringLiteral("h.is_queue_disconnect_act"),
                         QStringLiteral("h.is_queue_disconnect_por"),
                         QStringLiteral("c.is_web_url as myURLLing"),
                         QStringLiteral("c.tovi_vcrm_cliente_conf_id"),
                         QStringLiteral("c.tovi_disc_mailing_new_list_id"),
                         QStringLiteral("l.tovi_disc_campanha_conf_id as IDCampanha"),
                         QStringLiteral("l.tovi_disc_mailing_conf_id as IDMailing"),
                         QStringLiteral("l.tipo as LeadTipo"),
                         QStringLiteral("l.codigo as LeadCodigoExterno"),
                         QStringLiteral("h.is_sala_id"),
                         QStringLiteral("c.cpf"),
                         QStringLiteral("c.pedido"),
                         QStringLiteral("c.codigo")};
    // The number is padded to two digits, giving Campo01 to Campo20; ReadRow builds the same
    // names.
    for (int n = 1; n <= 20; ++n)
        vColumns.append(QStringLiteral("c.is_campo_%1 as Campo%1").arg(n, 2, 10, QLatin1Char('0')));
    return vColumns.join(QStringLiteral(", "));
}

// The value of a column the statement names; a result without it is an error of the statement.
QString Column(const QSqlQuery &query, const QSqlRecord &record, const char *sName)
{
    const int nIndex = record.indexOf(QLatin1String(sName));
    // This is a runtime_error on purpose of kind: the handler in GetChatMessages takes only
    // invalid_argument, so a missing column ends the read instead of dropping the rows one by one.
    // A null value is no error and reads as empty text.
    if (nIndex < 0)
        throw std::runtime_error(std::string("column ") + sName + " missing from the result");
    return query.value(nIndex).toString();
}

QString Decoded(const QSqlQuery &query, const QSqlRecord &record, const char *sName)
{
    return TUtil::DecodeBase64(Column(query, record, sName));
}

// An id written with at least ten digits; a missing value reads 0.
QString TenDigits(const QSqlQuery &query, const QSqlRecord &record, const char *sName)
{
    // 512 becomes "0000000512". Null or text that is no number converts to 0, so the result is
    // "0000000000" and never empty; an absent contact or lead cannot be recognised by an empty id.
    return QStringLiteral("%1").arg(Column(query, record, sName).trimmed().toLongLong(), 10, 10, QLatin1Char('0'));
}

TChatIncomingRow ReadRow(const QSqlQuery &query, const QSqlRecord &record)
{
    // The message id stays 0 here; GetChatMessages sets it, having parsed it before calling.
    TChatIncomingRow row;
    row.sCtrlID = Column(query, record, "ctrl_id");
    row.sHistID = Column(query, record, "hist_id");
    // A null date gives an empty text, since an invalid QDateTime formats to nothing.
    row.sDateTime = query.value(record.indexOf(QStringLiteral("datahora")))
                        .toDateTime()
                        .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    row.sChannel = Column(query, record, "canal");
    row.sEngineID = Column(query, record, "tovi_chat_motor_conf_id");
    bool bKind = false;
    const int nKind = Column(query, record, "tipo").trimmed().toInt(&bKind);
    // Only 1 and 3 are kept. A 4, another number and an unreadable kind all end as 4.
    row.nKind = bKind && (nKind == 1 || nKind == 3) ? nKind : 4;
    // The chat's customer, whoever wrote the row: a chat opened by a system or supervisor message is still hers.
    row.sCustomerName = Decoded(query, record, "nome");
    row.sAgentCod = Column(query, record, "AgenteCod");
    row.sEMail = Decoded(query, record, "email");
    row.sPhone = Decoded(query, record, "telefone");
    row.sSubject = Decoded(query, record, "assunto");
    row.sMessage = Decoded(query, record, "mensagem");
    row.sQueueCod = Column(query, record, "tovi_pabx_serv_fila_universal_ctr_id");
    row.sQueueWaitSeconds = Column(query, record, "is_queue_waiting_time_during");
    row.sDisconnected = Column(query, record, "is_queue_disconnect_act");
    row.sDisconnectedBy = Column(query, record, "is_queue_disconnect_por");
    row.sURLLink = Decoded(query, record, "myURLLing");
    row.sContactID = TenDigits(query, record, "tovi_vcrm_cliente_conf_id");
    row.sLeadID = TenDigits(query, record, "tovi_disc_mailing_new_list_id");
    row.sCampaignCod = Column(query, record, "IDCampanha");
    row.sMailingCod = Column(query, record, "IDMailing");
    row.sLeadKind = Column(query, record, "LeadTipo");
    row.sLeadExternalCod = Column(query, record, "LeadCodigoExterno");
    row.sRoom = Column(query, record, "is_sala_id");
    row.sDocument = Decoded(query, record, "cpf");
    row.sOrder = Decoded(query, record, "pedido");
    row.sExternalCod = Decoded(query, record, "codigo");
    // Slot 0 takes Campo01 and slot 19 takes Campo20. The name's byte array is a temporary that
    // lives until the end of the full expression, so its pointer holds for the whole Decoded call
    // but must not be stored.
    for (int n = 0; n < 20; ++n)
        row.vCustomFields[static_cast<std::size_t>(n)] =
            Decoded(query, record, QStringLiteral("Campo%1").arg(n + 1, 2, 10, QLatin1Char('0')).toLatin1().constData());
    // The file's type and names are taken as stored, without the base64 decoding that the message
    // text goes through.
    row.sMimeType = Column(query, record, "mime_type");
    row.sFileName = Column(query, record, "file_name");
    row.sInternalFileName = Column(query, record, "internal_file_name");
    return row;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetChatMessage(const QString &sAgenteCod, const std::vector<TChatPollTarget> &vTargets)
{
    // Without targets the condition would read "and ()", which is not valid SQL. The poll thread
    // tests for the empty text.
    if (vTargets.empty())
        return {};
    return BuildStatement(QStringLiteral("SetSQLGetChatMessage"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod}, {QStringLiteral("sBounds"), Bounds(vTargets)}},
                          [&] {
        // The brackets around the bounds are needed because "and" binds tighter than "or": without
        // them the agent and kind filters would apply only to the last chat. The conditions on h
        // and m also drop records where those joins found nothing, so only the lead stays
        // optional, with null columns. The row limit is asked for both after "select" and at the
        // end, as SQL dialects differ in where they take it.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nRowLimit) + QLatin1Char(' ') + Selected() +
               QStringLiteral(" from tovi_core_contatos_chat_ctrl c"
                              " left join tovi_core_contatos_chat_hist h on h.tovi_core_contatos_chat_ctrl_id = c.id"
                              " left join tovi_core_contatos_chat_msg m on m.tovi_core_contatos_chat_hist_id = h.id"
                              " left join tovi_disc_mailing_new_list l on c.tovi_disc_mailing_new_list_id = l.id"
                              " where h.is_queue_connect_act = 1 and (") +
               Bounds(vTargets) + QStringLiteral(") and m.tipo in (1, 3, 4) and h.tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" order by m.id ") +
               TUtil::SQLRowLimit(1, nRowLimit) + QLatin1Char(';');
    });
}

bool GetChatMessages(DatabaseConnection &conDB, const QString &sSQL, std::vector<TChatIncomingRow> &vRows,
                     QString &sFailure)
{
    // Both outputs are emptied first, so an early return cannot leave rows or a failure text from
    // a previous read.
    vRows.clear();
    sFailure.clear();
    if (!dtmDataTalk || !dtmDataTalk->CheckConnection(conDB, 1, TARGET_DATABASE_MASTER)) {
        sFailure = QStringLiteral("Error during Query Execution Process.");
        return false;
    }
    // Logged as the database layer logs every select.
    WriteLog(QStringLiteral("TdtmDataTalk.Execute"), LOG_TYPE_DATATALK, LOG_LEVEL_VERBOSE,
             QStringLiteral("Before (Select) Query Execution. SQL: \"") + sSQL + QLatin1Char('"'));
    QSqlQuery query(conDB.Handle());
    // The loop only moves ahead with next(), so the driver need not keep rows already passed.
    query.setForwardOnly(true);
    if (!query.exec(sSQL)) {
        WriteLog(sPollStatementSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                 QStringLiteral("Error during Query Execution Process. ") + query.lastError().text());
        sFailure = QStringLiteral("Error during Query Execution Process.");
        return false;
    }
    // The columns are looked up by name once per read, not once per value.
    const QSqlRecord record = query.record();
    while (query.next()) {
        // Kept as text so that the failure line can quote exactly what was read.
        const QString sMsgID = Column(query, record, "msgs_id");
        bool bId = false;
        const qint64 nMsgID = sMsgID.trimmed().toLongLong(&bId);
        // The poll cannot tell how far it has read: none of its rows is applied.
        if (!bId) {
            vRows.clear();
            sFailure = QStringLiteral("Error: '") + sMsgID + QStringLiteral("' is not a valid integer value. "
                                                                             "Invalid Last Message ID.");
            return false;
        }
        // A row joins the list only after it has been read completely, so a half-filled one never
        // reaches the caller.
        try {
            TChatIncomingRow row = ReadRow(query, record);
            row.nMsgID = nMsgID;
            vRows.push_back(std::move(row));
        } catch (const std::invalid_argument &e) {
            // A row the platform wrote badly is passed over; its chat goes on.
            WriteLog(sPollStatementSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                     QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                         QStringLiteral(". Message ") + QString::number(nMsgID) + QStringLiteral(" left out."));
        }
    }
    // An empty list is also a success: it means that nothing new was found or that each row found
    // was left out.
    return true;
}

} // namespace THelperSQL
