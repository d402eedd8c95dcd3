/*
 * Builds the SQL texts of the leads list and of the goal chart and starts the threads that run
 * them. Each Get function hands StartQueryThread a lambda that builds the text, the database to
 * use and a lambda that creates the read thread. The texts are joined from the small pieces above
 * them, each of which brings its own spacing, so the pieces can follow one another directly. The
 * read threads find the result columns by name, so an alias changed here must change there too.
 */
#include "crm/leads/list/LeadsListStatement.h"

#include "config/statements/RunQuerySQLReadThread.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/ListStatementPieces.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/leads/list/LeadsListThread.h"
#include "crm/leads/LeadsModuleRecord.h"

#include <QStringList>

namespace {

// An id list from configuration or the lead view, items trimmed; every id
// must be a whole number or no statement is built.
QString AndIn(const QString &sColumn, const QString &sIds, bool bNegated = false)
{
    // The list is rebuilt item by item before it reaches the condition. Empty items already fall
    // out at the split, so "4,,7" becomes "4,7".
    QStringList vIds;
    for (const QString &sId : sIds.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (Given(sId))
            vIds.append(sId.trimmed());
    // An empty exclusion list excludes nothing, so it adds no condition. An empty inclusion list
    // is not dropped here: it goes on to SqlIdInCondition, because leaving it out would widen the
    // list to every mailing or campaign.
    if (vIds.isEmpty() && bNegated)
        return {};
    const QString sCondition = SqlIdInCondition(sColumn, vIds.join(QLatin1Char(',')));
    // The brackets make the "not" cover the whole condition, whatever form SqlIdInCondition gives
    // it. The space at the end separates it from the next piece.
    return bNegated ? QStringLiteral("and not (") + sCondition + QStringLiteral(") ")
                    : QStringLiteral("and ") + sCondition + QLatin1Char(' ');
}

// Every filled field adds one "and ..." piece, so several fields narrow the result together. The
// text returned starts with "and" and therefore has to follow an existing condition; the caller
// provides "where true".
QString LeadSearchConditions(const TLeadsListSearch &s)
{
    QString sWhere;
    if (Given(s.sLeadCod))
        sWhere += AndLike(QStringLiteral("l.id"), s.sLeadCod);
    if (Given(s.sDescricao01))
        sWhere += AndLike(QStringLiteral("l.nome"), s.sDescricao01);
    if (Given(s.sLeadDoc))
        sWhere += AndLike(QStringLiteral("l.cpf"), s.sLeadDoc);
    // The numbers are in a table of their own and a lead can have several. "exists" keeps one row
    // per lead, where a join would repeat the lead for each matching number and use up the row
    // limit. Numbers that are not active do not count as a match.
    if (Given(s.sLeadPhone))
        sWhere += QStringLiteral("and exists (select 1 from tovi_disc_mailing_new_list_tel t where "
                                 "t.tovi_disc_mailing_new_list_id = l.id and t.telefone like ") +
                  ContainsPattern(s.sLeadPhone) + QStringLiteral(" and t.active = ") + QuotedYes() +
                  QStringLiteral(") ");
    if (Given(s.sLeadEMail))
        sWhere += AndLike(QStringLiteral("l.email"), s.sLeadEMail);
    if (Given(s.sLeadOrder))
        sWhere += AndLike(QStringLiteral("l.pedido"), s.sLeadOrder);
    // Campaign and mailing are compared as whole ids, not as patterns like the fields above: 12
    // finds campaign 12 but not 112.
    if (Given(s.sLeadCampaignID))
        sWhere += QStringLiteral("and l.tovi_disc_campanha_conf_id = ") + SqlQuote::integer(s.sLeadCampaignID.trimmed()) +
                  QLatin1Char(' ');
    if (Given(s.sLeadMailingID))
        sWhere += QStringLiteral("and l.tovi_disc_mailing_conf_id = ") + SqlQuote::integer(s.sLeadMailingID.trimmed()) +
                  QLatin1Char(' ');
    return sWhere;
}

// %1 receives the seconds since the import and %2 the text that starts each row as not expired.
// The comma at the end is needed because the order status and the phones follow as further
// columns.
const char *const sListColumns =
    "l.id as cli_cod, l.active, l.nome, l.cpf, %1 as cadastrado, l.is_origem as origem, l.is_agendamento_act, "
    "l.is_agendamento_data, l.is_agendamento_hora, l.visualizado_act, l.contatado_act, "
    "l.tovi_disc_mailing_conf_id as mailing_cod, l.tovi_disc_campanha_conf_id as campanha_cod, "
    "l.distribuido_data as importado_em, %2 as expired_flag, l.is_retry, l.tovi_pabx_serv_fila_universal_ctr_id, "
    "l.tovi_pabx_serv_fila_universal_classificacao_conf_id, "
    "l.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id, l.pinned_list, ";

// The row limit keeps this sub-select to a single value: a contact with several orders would
// otherwise return several rows, and the statement would fail. SQLRowLimit is called twice, after
// "select" and at the end, so that the limit can be written where the database in use expects it.
QString ContactOrderStatusSubquery()
{
    // Straight from the row's contact: a lead without one looks nothing up.
    return QStringLiteral("(select ") + TUtil::SQLRowLimit(0, 1) +
           QStringLiteral(" ped.tovi_vcrm_sales_pedido_status_conf_id from tovi_vcrm_cliente_conf cli "
                          "join tovi_vcrm_sales_pedido_ctrl ped on ped.tovi_vcrm_cliente_conf_id = cli.id "
                          "where cli.id = l.tovi_vcrm_cliente_conf_id ") +
           TUtil::SQLRowLimit(1, 1) + QStringLiteral(") as pedido_status, ");
}

QString PhoneSubquery()
{
    // Packs the numbers of a lead into one text, each as id#number and separated by "|": the rows
    // 5 with 3001 and 9 with 3002 give "5#3001|9#3002". A lead without numbers gives null. This is
    // the last column, so no comma follows.
    return QStringLiteral("(SELECT GROUP_CONCAT(t.id, ") + SqlQuote::text(QStringLiteral("#")) +
           QStringLiteral(", t.telefone SEPARATOR ") + SqlQuote::text(QStringLiteral("|")) +
           QStringLiteral(") FROM tovi_disc_mailing_new_list_tel t WHERE t.tovi_disc_mailing_new_list_id = l.id) "
                          "as telefones ");
}

// Returns the text from the columns on, without "select", because one caller needs a row limit
// between the two. sAgentCondition is the operator with its value, such as "= ..." or "in (...)",
// and stands last so that a "group by" can be added behind it.
QString GoalPart(const QString &sAgentCondition, int nEmpresaCod)
{
    // The current day is worked out by the database, so the count follows the server's date and
    // not that of the workstation.
    const QString sToday = nDatabaseType == DATABASE_TYPE_MSSQL ? QStringLiteral("CONVERT(date, GETDATE())")
                                                                 : QStringLiteral("CURDATE()");
    // The end of the range is the start of the next day and is itself left out, so a contact at
    // 23:59:59 still counts and one at midnight belongs to the new day.
    const QString sTomorrow = nDatabaseType == DATABASE_TYPE_MSSQL ? QStringLiteral("DATEADD(day, 1, ") + sToday + QLatin1Char(')')
                                                                    : sToday + QStringLiteral(" + INTERVAL 1 DAY");
    // Today as a range of the column, so that its index finds the day's rows.
    return QStringLiteral("lead.tovi_work_colaborador_conf_id, count(lead.tovi_work_colaborador_conf_id) as total "
                          "from tovi_disc_mailing_new_list lead where lead.contatado_act = ") +
           QuotedYes() + QStringLiteral(" and lead.contatado_data >= ") + sToday +
           QStringLiteral(" and lead.contatado_data < ") + sTomorrow +
           QStringLiteral(" and lead.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
           QStringLiteral(" and lead.tovi_work_colaborador_conf_id ") + sAgentCondition;
}

} // namespace

bool TLeadsListSearch::IsEmpty() const
{
    // The loop goes over pointers, so no text is copied. A new search field has to be added here
    // as well as in LeadSearchConditions: if it were missing here, a search by that field alone
    // would still be limited to the agent's own leads.
    for (const QString *sText : {&sLeadCod, &sDescricao01, &sLeadDoc, &sLeadPhone, &sLeadEMail, &sLeadOrder,
                                 &sLeadCampaignID, &sLeadMailingID})
        if (Given(*sText))
            return false;
    return true;
}

namespace THelperSQL {

// The statement has three levels. The innermost select applies the filters and picks ids, the
// middle one joins them back to the lead table and reads the columns, and the outermost sorts by
// the column aliases.
QString SetSQLGetLeadsList(const TLeadsListScope &scope, const TLeadsListSearch &search)
{
    const QList<SqlParameter> vParameters{
        {QStringLiteral("bPesquisarInativos"), Flag(scope.bPesquisarInativos)},
        {QStringLiteral("sAgenteCod"), scope.sAgenteCod},
        {QStringLiteral("bOrigemLead"), Flag(scope.bOrigemLead)},
        {QStringLiteral("sOrigemCanais"), scope.sOrigemCanais},
        {QStringLiteral("bExpire"), Flag(scope.bExpire)},
        {QStringLiteral("nExpireDays"), QString::number(scope.nExpireDays)},
        {QStringLiteral("sLeadCod"), search.sLeadCod},
        {QStringLiteral("sDescricao01"), search.sDescricao01},
        {QStringLiteral("sLeadDoc"), search.sLeadDoc},
        {QStringLiteral("sLeadPhone"), search.sLeadPhone},
        {QStringLiteral("sLeadEMail"), search.sLeadEMail},
        {QStringLiteral("sLeadOrder"), search.sLeadOrder},
        {QStringLiteral("sLeadCampaignID"), search.sLeadCampaignID},
        {QStringLiteral("sLeadMailingID"), search.sLeadMailingID},
        {QStringLiteral("sNotInLeadsID"), scope.sNotInLeadsID},
        {QStringLiteral("nCountTabOpen"), QString::number(scope.nCountTabOpen)},
        {QStringLiteral("sInCampaignsID"), scope.sInCampaignsID},
        {QStringLiteral("sInCampaignsIDForFilter"), scope.sInCampaignsIDForFilter},
        {QStringLiteral("sInMailingsID"), scope.sInMailingsID},
    };
    return BuildStatement(QStringLiteral("SetSQLGetLeadsList"), vParameters, [&] {
        // The held slots take their share of the table: with 1000 rows and 3 held slots, 997 are
        // read, so both fit together.
        const int nLimit = nLeadsListRows - scope.nCountTabOpen;
        // The newest ids are chosen first, so that the sub-selects of the
        // columns run for the rows taken only.
        QString s = QStringLiteral("select * from (select ") +
                    QString::fromLatin1(sListColumns)
                        .arg(SecondsSince(QStringLiteral("l.is_importacao_datahora")),
                             SqlQuote::text(QStringLiteral("False"))) +
                    ContactOrderStatusSubquery() + PhoneSubquery() + QStringLiteral("from (select ") +
                    TUtil::SQLRowLimit(0, nLimit) +
                    QStringLiteral(" l.id from tovi_disc_mailing_new_list l where true ");
        if (!scope.bPesquisarInativos)
            s += QStringLiteral("and l.active = ") + QuotedYes() + QLatin1Char(' ');
        // The mailing and origin filters and the exclusion of held leads come before the branch
        // below, so they limit a search as well as the agent's own list.
        s += AndIn(QStringLiteral("l.tovi_disc_mailing_conf_id"), scope.sInMailingsID);
        if (scope.bOrigemLead)
            s += AndIn(QStringLiteral("l.is_origem"), scope.sOrigemCanais);
        // A held lead keeps its slot and texts in the table. If it were read again, it would
        // appear a second time in a free slot.
        s += AndIn(QStringLiteral("l.id"), scope.sNotInLeadsID, true);
        s += LeadSearchConditions(search);
        // With any search text the conditions on agent, import age and appointment are left out,
        // and the campaigns come from the list made for searches.
        if (!search.IsEmpty()) {
            s += AndIn(QStringLiteral("l.tovi_disc_campanha_conf_id"), scope.sInCampaignsIDForFilter);
        } else {
            s += AndIn(QStringLiteral("l.tovi_disc_campanha_conf_id"), scope.sInCampaignsID);
            // Whole days are compared, not hours: with nExpireDays 7, a lead imported at any time
            // on the day seven days ago is still listed.
            if (scope.bExpire)
                s += QStringLiteral("and l.is_importacao_data >= DATE(DATE_SUB(NOW(), INTERVAL ") +
                     SqlQuote::integer(scope.nExpireDays) + QStringLiteral(" DAY)) ");
            // A lead with an appointment is listed on the day of that appointment only. For a lead
            // without one the "if" gives TRUE, so it always passes.
            s += QStringLiteral("and l.tovi_work_colaborador_conf_id = ") + SqlQuote::text(scope.sAgenteCod) +
                 QStringLiteral(" and if((l.is_agendamento_act = ") + QuotedYes() +
                 QStringLiteral("), l.is_agendamento_data = curdate(), TRUE) ");
        }
        // The descending order makes the limit take the newest ids. It does not carry through the
        // join, so the outer select sorts again, this time for display.
        s += QStringLiteral("order by l.id DESC ") + TUtil::SQLRowLimit(1, nLimit) +
             QStringLiteral(") ids join tovi_disc_mailing_new_list l on l.id = ids.id"
                            ") t order by t.pinned_list DESC, t.is_retry DESC, t.cli_cod ASC;");
        return s;
    });
}

int GetLeadsList(const TLeadsListScope &scope, const TLeadsListSearch &search, bool bHasTabOpen)
{
    // Copied once before the read starts, so all rows of this read are checked for expiry against
    // the same moment.
    const QDateTime tServerNow = MyLoginConf.tSYSDataHora;
    // Both lambdas capture by reference, the local time included, so they must have run by the
    // time StartQueryThread returns.
    return StartQueryThread(QStringLiteral("GetLeadsList"), [&] { return SetSQLGetLeadsList(scope, search); },
                            TARGET_DATABASE_SLAVE, [&]() -> TRunQuerySQLReadThread * {
        // The thread gets the same count of held slots that lowered the row limit, so Place sizes
        // the table for the rows that were asked for.
        return new TRunQuerySQL_GetLeadList_Thread(bHasTabOpen, scope.nCountTabOpen, tServerNow);
    });
}

// Joins two counts: the agent's own and the five highest of the team. The first has no "group by",
// so it returns a row with total 0 even when the agent contacted nobody. "union all" removes no
// duplicates, so an agent who is also in the team list can appear twice.
QString SetSQLGetLeadsGoal(const QString &sAgenteCod, const QString &sAgenteCodByEquipe, int nEmpresaCod)
{
    const QList<SqlParameter> vParameters{
        {QStringLiteral("sAgenteCod"), sAgenteCod},
        {QStringLiteral("sAgenteCodByEquipe"), sAgenteCodByEquipe},
        {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
    };
    return BuildStatement(QStringLiteral("SetSQLGetLeadsGoal"), vParameters, [&] {
        QStringList vTeam;
        // Empty items are kept here, unlike in AndIn: an empty team text still gives one quoted
        // item, and the "in" list never ends up with nothing between its brackets, which SQL
        // rejects.
        for (const QString &sId : sAgenteCodByEquipe.split(QLatin1Char(',')))
            vTeam.append(SqlQuote::text(sId.trimmed()));
        // Each half stands in brackets so that the team's order and limit apply to that half
        // alone. The last "order by" then sorts the agent's row in among the others.
        return QStringLiteral("(select ") + GoalPart(QStringLiteral("= ") + SqlQuote::text(sAgenteCod), nEmpresaCod) +
               QStringLiteral(") union all (select ") + TUtil::SQLRowLimit(0, 5) + QLatin1Char(' ') +
               GoalPart(QStringLiteral("in (") + vTeam.join(QStringLiteral(", ")) + QStringLiteral(") "), nEmpresaCod) +
               QStringLiteral("group by lead.tovi_work_colaborador_conf_id order by total desc ") +
               TUtil::SQLRowLimit(1, 5) + QStringLiteral(") order by total desc;");
    });
}

int GetLeadsGoal(const QString &sAgenteCod, const QString &sAgenteCodByEquipe, int nEmpresaCod)
{
    // The list is read from the slave and this count from the master. As above, the arguments are
    // captured by reference and must be used before the call returns.
    return StartQueryThread(QStringLiteral("GetLeadsGoal"),
                            [&] { return SetSQLGetLeadsGoal(sAgenteCod, sAgenteCodByEquipe, nEmpresaCod); },
                            TARGET_DATABASE_MASTER, [] { return new TRunQuerySQL_GetLeadGoal_Thread(); });
}

} // namespace THelperSQL
