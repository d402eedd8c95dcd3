/*
 * Writes the SQL fragments that the datebook's reads and writes put together; nothing is run here.
 * Ids and agent codes pass through QuotedId, whose exception stops the whole statement, so the
 * fragments that take them belong inside a builder that handles it. AppointmentColumns uses the
 * aliases sched, indi and lead, which AppointmentJoins defines, so the two go together.
 * AgendaWritableBy names the appointment's columns without an alias and therefore fits an update
 * of the appointment table.
 */
#include "crm/datebook/statements/DatebookSqlPieces.h"

#include "config/statements/StatementBuilder.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/contacts/list/ContactsListStatement.h"

#include <QStringList>

namespace {

// The comma-joined values of a sub-select in the connection's dialect.
QString JoinedValues(const QString &sColumn, const QString &sTable, const QString &sAlias, const QString &sLink,
                     const QString &sParent)
{
    // STRING_AGG requires its separator, while GROUP_CONCAT uses a comma by default, so both
    // dialects give the same text, such as "a,b".
    const QString sAggregate = nDatabaseType == DATABASE_TYPE_MSSQL
                                   ? QStringLiteral("STRING_AGG(") + sAlias + QLatin1Char('.') + sColumn +
                                         QStringLiteral(", ',')")
                                   : QStringLiteral("GROUP_CONCAT(") + sAlias + QLatin1Char('.') + sColumn +
                                         QLatin1Char(')');
    // A sub-select instead of a join keeps one result row per appointment: a contact with three
    // phones would otherwise triple it. Inactive values are left out, and with no active value the
    // result is null.
    return QStringLiteral("(select ") + sAggregate + QStringLiteral(" from ") + sTable + QLatin1Char(' ') + sAlias +
           QStringLiteral(" where ") + sAlias + QLatin1Char('.') + sLink + QStringLiteral(" = ") + sParent +
           QStringLiteral(" and ") + sAlias + QStringLiteral(".active = ") + QuotedYes() + QLatin1Char(')');
}

} // namespace

namespace DatebookSqlPieces {

// Only the integer read from the text reaches the statement, so no other character of the input
// can. The quotes are kept because the id is compared as text.
QString QuotedId(const QString &sId)
{
    return SqlQuote::text(SqlQuote::integer(sId));
}

QString QuotedOptionalId(const QString &sId)
{
    // Blank is the only exception: a text such as "abc" still goes to QuotedId and throws.
    return sId.trimmed().isEmpty() ? QStringLiteral("''") : QuotedId(sId);
}

QString AgentInCondition(const QString &sColumn, const QString &sAgentCods)
{
    // An empty "in ()" is not valid SQL. The false condition keeps the statement valid and selects
    // no row.
    if (sAgentCods.trimmed().isEmpty())
        return QStringLiteral("1 = 0");
    QStringList vQuoted;
    // "3,5" becomes in ('3', '5'). An empty item, as in "3,,5", is not an integer, so it refuses
    // the whole list instead of being skipped.
    for (const QString &sCod : sAgentCods.split(QLatin1Char(',')))
        vQuoted.append(QuotedId(sCod));
    return sColumn + QStringLiteral(" in (") + vQuoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString AppointmentColumns()
{
    // The column named indi_cadastrado therefore carries the seconds passed since the contact's
    // registration moment, not the moment itself.
    const QString sElapsed = SecondsSince(QStringLiteral("indi.cadastrado"));
    // The pieces are joined with ", ", so none may begin or end with a comma. The finished list
    // has no trailing comma either, which lets the automatic-execution select append a column of
    // its own. Columns of indi and lead get prefixed names because names such as id and origem
    // also exist in sched.
    return QStringList{
        QStringLiteral("sched.id, sched.active, sched.datahora, sched.data, sched.horainicio, sched.horatermino,"
                       " sched.tipo, sched.dado, sched.local, sched.assunto, sched.anotacao, sched.publico_privado,"
                       " sched.auto_exec, sched.avisar, sched.notificado, sched.motivo, sched.origem,"
                       " sched.criado_por, sched.tovi_work_colaborador_conf_id,"
                       " sched.tovi_pabx_serv_fila_universal_ctr_id, sched.tovi_agenda_contato_ctrl_id"),
        QStringLiteral("indi.descricao01 as indi_descricao01, indi.descricao02 as indi_descricao02,"
                       " indi.id as indi_id, ") +
            sElapsed +
            QStringLiteral(" as indi_cadastrado, indi.origem as indi_origem,"
                           " indi.visualizado_act as indi_visualizado_act, indi.contatado_act as indi_contatado_act,"
                           " indi.tovi_vcrm_cliente_conf_id as indi_tovi_vcrm_cliente_conf_id"),
        JoinedValues(QStringLiteral("telefone"), QStringLiteral("tovi_vcrm_cliente_telefone_conf"),
                     QStringLiteral("indi_tel"), QStringLiteral("tovi_vcrm_cliente_conf_id"), QStringLiteral("indi.id")) +
            QStringLiteral(" as indi_telefones"),
        JoinedValues(QStringLiteral("email"), QStringLiteral("tovi_vcrm_cliente_email_conf"),
                     QStringLiteral("indi_email"), QStringLiteral("tovi_vcrm_cliente_conf_id"),
                     QStringLiteral("indi.id")) +
            QStringLiteral(" as indi_emails"),
        QStringLiteral("sched.tovi_agenda_lead_ctrl_id, sched.tovi_agenda_lead_tel_id, lead.nome as lead_nome,"
                       " lead.id as lead_id"),
        JoinedValues(QStringLiteral("telefone"), QStringLiteral("tovi_disc_mailing_new_list_tel"),
                     QStringLiteral("lead_tel"), QStringLiteral("tovi_disc_mailing_new_list_id"),
                     QStringLiteral("lead.id")) +
            QStringLiteral(" as lead_telefones"),
        QStringLiteral("lead.email as lead_emails")}
        .join(QStringLiteral(", "));
}

QString AppointmentJoins()
{
    // Left joins keep an appointment that has no contact or no lead; the columns of the absent
    // side are then null.
    return QStringLiteral(" from tovi_vcrm_cliente_compromisso_conf sched"
                          " left join tovi_vcrm_cliente_conf indi on sched.tovi_agenda_contato_ctrl_id = indi.id"
                          " left join tovi_disc_mailing_new_list lead on sched.tovi_agenda_lead_ctrl_id = lead.id");
}

// The outer parentheses hold the three "or" branches together, so a caller can put "and" before
// it. In the share table colaborador_conf_id is the owner and tovi_work_colaborador_conf_id the
// agent who was given access. For acting agent 12, an active row with owner 7, agent 12 and editar
// 'S' opens the appointments of agenda 7 to change.
QString AgendaWritableBy(const QString &sActingAgentCod)
{
    const QString sAgent = QuotedId(sActingAgentCod);
    return QStringLiteral("(tovi_work_colaborador_conf_id = ") + sAgent + QStringLiteral(" or criado_por = ") +
           sAgent +
           QStringLiteral(" or tovi_work_colaborador_conf_id in (select h.colaborador_conf_id from"
                          " tovi_work_colaborador_compromisso_has_colaborador h where h.tovi_work_colaborador_conf_id = ") +
           sAgent + QStringLiteral(" and h.active = ") + QuotedYes() +
           // The flag reads as the configuration's loader reads it.
           QStringLiteral(" and upper(h.editar) in ('Y', 'YES', 'TRUE', '1', 'S', 'SIM')))");
}

} // namespace DatebookSqlPieces
