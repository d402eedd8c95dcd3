/*
 * Composes the select texts for the three message lists; nothing is run here. Each public function
 * hands BuildStatement its named criteria and a lambda that makes the text. The lambdas end in
 * Compose, so the limits on agent, company, queues, channels and age apply to a search as well.
 * What differs between the lists is the direction, the row limit and the extra filters, which are
 * passed on as ready SQL text.
 */
#include "offline_messages/lists/ListStatements.h"

#include "core/util/sql/SqlLikePattern.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"

namespace {

enum class Direction { In, Out, Both };

// The aliases must equal the names in MessageRow::Names(). Their order differs from the Column
// enum and the two divider columns are absent, so position in the select says nothing about the
// index in a row.
const char *const sSources[] = {
    "ctrl.id as ctrl_cod", "hist.id as hist_cod", "ctrl.canal as canal", "hist.datahora as datahora",
    "hist.nome as nome", "hist.email as email", "ctrl.assunto as assunto", "hist.mensagem as mensagem",
    "hist.is_read as readed", "hist.is_replied as replied", "hist.is_forwarded as forwarded",
    "hist.is_deleted as deleted", "hist.is_transfer as transfered", "hist.is_attachment as anexos",
    "hist.email_to as mailbox", "hist.tipo as tipo", "ctrl.tovi_pabx_serv_fila_universal_ctr_id as fila_cod",
    "ctrl.tovi_atend_mensageria_conf_id as mensageria_cod", "ctrl.tovi_vcrm_cliente_conf_id as cliente_cod",
    "ctrl.tovi_disc_mailing_new_list_id as lead_cod"};

QString ColumnList()
{
    QStringList vColumns;
    for (const char *sSource : sSources)
        vColumns.append(QString::fromLatin1(sSource));
    // Two digits with a leading zero, so 7 gives "ctrl.is_campo_07 as Campo07", the spelling
    // Names() uses.
    for (int k = 1; k <= 20; ++k)
        vColumns.append(QStringLiteral("ctrl.is_campo_%1 as Campo%1").arg(k, 2, 10, QLatin1Char('0')));
    return vColumns.join(QStringLiteral(", "));
}

QString TwoMonthsAgo()
{
    // SQL Server and MySQL write date arithmetic differently. The database works out the date when
    // the select runs.
    if (nDatabaseType == DATABASE_TYPE_MSSQL)
        return QStringLiteral("DATEADD(month, -2, ") + SqlDialect(SqlDialectRow::CurrentDate) + QLatin1Char(')');
    return QStringLiteral("DATE_SUB(") + SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(",INTERVAL 2 MONTH)");
}

// The inner select takes the newest nLimit rows, the outer one turns them oldest first. With ids 1
// to 1200 and a limit of 1000, the inner keeps 1200 down to 201 and the outer returns 201 to 1200;
// one ascending select would keep 1 to 1000 instead. sFilters goes in unchanged, so it must be
// empty or begin with " and ", with its values already quoted.
QString Compose(const TOfflineMessageListScope &scope, Direction tDirection, const QString &sFilters, int nLimit)
{
    // The brackets around the or are needed: "and" binds tighter, so without them rows of tipo 2
    // would escape the agent and company conditions.
    const QString sDirection = tDirection == Direction::In    ? QStringLiteral("hist.tipo = 1")
                               : tDirection == Direction::Out ? QStringLiteral("hist.tipo = 2")
                                                              : QStringLiteral("(hist.tipo = 1 or hist.tipo = 2)");
    const QString sAgent = SqlQuote::text(scope.sAgenteCod);
    // The row limit has two places because SQL Server's TOP follows select while MySQL's LIMIT
    // ends the statement. The conditions on hist also drop ctrl rows that have no history row,
    // despite the left join.
    return QStringLiteral("select * from (select ") + TUtil::SQLRowLimit(0, nLimit) + QLatin1Char(' ') +
           ColumnList() +
           QStringLiteral(" from tovi_core_contatos_msg_ctrl ctrl left join tovi_core_contatos_msg_hist hist"
                          " on hist.tovi_core_contatos_ctrl_msg_id = ctrl.id where ctrl.tovi_work_colaborador_conf_id = ") +
           sAgent + QStringLiteral(" and hist.tovi_work_colaborador_conf_id = ") + sAgent +
           QStringLiteral(" and ctrl.tovi_call_empresa_conf_id = ") + SqlQuote::integer(scope.nEmpresaCod) +
           QStringLiteral(" and hist.active = ") + QuotedYes() + QStringLiteral(" and ctrl.active = ") + QuotedYes() +
           QStringLiteral(" and ") + SqlIdInCondition(QStringLiteral("ctrl.tovi_pabx_serv_fila_universal_ctr_id"), scope.sInQueueID) +
           QStringLiteral(" and ") + sDirection + QStringLiteral(" and ") +
           SqlIdInCondition(QStringLiteral("ctrl.canal"), scope.sInCanalID) +
           QStringLiteral(" and hist.data >= ") + TwoMonthsAgo() + sFilters + QStringLiteral(" order by hist.id DESC ") +
           TUtil::SQLRowLimit(1, nLimit) + QStringLiteral(") t order by t.hist_cod ASC;");
}

QList<SqlParameter> ScopeParameters(const TOfflineMessageListScope &scope)
{
    return {{QStringLiteral("sAgenteCod"), scope.sAgenteCod},
            {QStringLiteral("nEmpresaCod"), QString::number(scope.nEmpresaCod)},
            {QStringLiteral("sInQueueID"), scope.sInQueueID},
            {QStringLiteral("sInCanalID"), scope.sInCanalID}};
}

QString ReadList(const QString &sRoutine, const TOfflineMessageListScope &scope, Direction tDirection,
                 const QString &sNotInMessageID, int nCountTabOpen)
{
    QList<SqlParameter> vParameters = ScopeParameters(scope);
    vParameters.append({QStringLiteral("sNotInMessageID"), sNotInMessageID});
    vParameters.append({QStringLiteral("nCountTabOpen"), QString::number(nCountTabOpen)});
    return BuildStatement(sRoutine, vParameters, [&] {
        // The "not" travels with the column name to turn the id condition into an exclusion.
        // Without held ids the condition is left out.
        const QString sHeld = sNotInMessageID.trimmed().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" and ") +
                                        SqlIdInCondition(QStringLiteral("hist.id not"), sNotInMessageID);
        // Held rows use up slots, so 3 open tabs limit the select to 997.
        return Compose(scope, tDirection, sHeld, MessageRow::nSlots - nCountTabOpen);
    });
}

} // namespace

namespace THelperSQL {

QString SetSQLReadOfflineMessageIn(const TOfflineMessageListScope &scope, const QString &sNotInMessageID,
                                   int nCountTabOpen)
{
    return ReadList(QStringLiteral("SetSQLReadOfflineMessageIn"), scope, Direction::In, sNotInMessageID, nCountTabOpen);
}

QString SetSQLReadOfflineMessageOut(const TOfflineMessageListScope &scope, const QString &sNotInMessageID,
                                    int nCountTabOpen)
{
    return ReadList(QStringLiteral("SetSQLReadOfflineMessageOut"), scope, Direction::Out, sNotInMessageID,
                    nCountTabOpen);
}

// Criteria that are not blank are joined by "and", so each one narrows the result.
QString SetSQLSearchOfflineMessage(const TOfflineMessageListScope &scope, const TOfflineMessageSearch &search)
{
    QList<SqlParameter> vParameters = ScopeParameters(scope);
    vParameters.append({{QStringLiteral("sSubject"), search.sSubject},
                        {QStringLiteral("sFrom"), search.sFrom},
                        {QStringLiteral("sTo"), search.sTo},
                        {QStringLiteral("sDate"), search.sDate}});
    return BuildStatement(QStringLiteral("SetSQLSearchOfflineMessage"), vParameters, [&] {
        QString sFilters;
        // The match is on assunto_original, while the list shows ctrl.assunto.
        if (!search.sSubject.trimmed().isEmpty())
            sFilters += QStringLiteral(" and ctrl.assunto_original like ") + ContainsPattern(search.sSubject);
        // Name or address may match; the brackets keep the "or" inside this one filter.
        if (!search.sFrom.trimmed().isEmpty())
            sFilters += QStringLiteral(" and (hist.nome like ") + ContainsPattern(search.sFrom) +
                        QStringLiteral(" or hist.email like ") + ContainsPattern(search.sFrom) + QLatin1Char(')');
        if (!search.sTo.trimmed().isEmpty())
            sFilters += QStringLiteral(" and hist.email_to like ") + ContainsPattern(search.sTo);
        // This adds to the two-month limit, so an older date finds nothing.
        if (!search.sDate.trimmed().isEmpty())
            sFilters += QStringLiteral(" and hist.data = ") + SqlQuote::text(search.sDate);
        return Compose(scope, Direction::Both, sFilters, MessageRow::nSlots);
    });
}

} // namespace THelperSQL
