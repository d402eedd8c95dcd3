/*
 * Builds the SQL that lists a company's contacts and starts the thread that runs it. The search
 * texts and the scope become conditions appended one after another, each opening with "and" and
 * closing with a space, so they can follow the fixed where clause. The search also decides which
 * tables are joined and whether the list is held to the agent's own contacts. The scope's count
 * and ids of open views lower the row limit and leave those contacts out, and the same count goes
 * to the thread that places the rows read.
 */
#include "crm/contacts/list/ContactsListStatement.h"

#include "config/statements/RunQuerySQLReadThread.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/ContactsRecords.h"
#include "core/util/Util.h"
#include "crm/ListStatementPieces.h"
#include "crm/contacts/list/ContactsListThread.h"

#include <QStringList>

namespace {

// An id list from configuration or the open views, items trimmed; a blank
// list gives no condition at all.
QString AndIdCondition(const QString &sColumn, const QString &sIds, bool bNegated)
{
    // Blank items are dropped and the others trimmed, so " 12, ,15" becomes "12,15".
    QStringList vIds;
    for (const QString &sId : sIds.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (Given(sId))
            vIds.append(sId.trimmed());
    // Returning nothing keeps an "in" without ids out of the statement; for a negated list it
    // means that no contact is left out.
    if (vIds.isEmpty())
        return {};
    const QString sCondition = SqlIdInCondition(sColumn, vIds.join(QLatin1Char(',')));
    return bNegated ? QStringLiteral("and not (") + sCondition + QStringLiteral(") ")
                    : QStringLiteral("and ") + sCondition + QLatin1Char(' ');
}

// The conditions of the filled fields are chained by "and", so a contact must meet all of them.
// The aliases tel, web and addr exist only when SetSQLGetContactsList adds their joins, which it
// does under the same Given tests; if the two sides stop agreeing, the statement names a table it
// has not joined.
QString SearchConditions(const TContactsListSearch &s)
{
    QString sWhere;
    if (Given(s.sContactCod))
        sWhere += QStringLiteral("and cli.id like ") + ContainsPattern(s.sContactCod) + QLatin1Char(' ');
    // With both texts given, a match in either column is enough, whereas the other fields narrow
    // each other. With one given, only its own column is tested.
    const bool bFirst = Given(s.sDescricao01);
    const bool bSecond = Given(s.sDescricao02);
    if (bFirst && bSecond)
        sWhere += QStringLiteral("and (cli.descricao01 like ") + ContainsPattern(s.sDescricao01) +
                  QStringLiteral(" or cli.descricao02 like ") + ContainsPattern(s.sDescricao02) + QStringLiteral(") ");
    else if (bFirst)
        sWhere += QStringLiteral("and cli.descricao01 like ") + ContainsPattern(s.sDescricao01) + QLatin1Char(' ');
    else if (bSecond)
        sWhere += QStringLiteral("and cli.descricao02 like ") + ContainsPattern(s.sDescricao02) + QLatin1Char(' ');
    // One text is looked for in three columns and a hit in any of them counts. The outer
    // parentheses keep the "or" inside this condition; without them it would undo the company and
    // active tests before it.
    if (Given(s.sContactDoc)) {
        const QString sDoc = ContainsPattern(s.sContactDoc);
        sWhere += QStringLiteral("and ((cli.documento01 like ") + sDoc + QStringLiteral(") or (cli.documento02 like ") +
                  sDoc + QStringLiteral(") or (cli.documento03 like ") + sDoc + QStringLiteral(")) ");
    }
    // The active test stands in the where clause, so a contact without a phone row, whose tel
    // columns are null after the left join, drops out. The e-mail and address conditions work the
    // same way.
    if (Given(s.sContactPhone))
        sWhere += QStringLiteral("and (tel.telefone like ") + ContainsPattern(s.sContactPhone) +
                  QStringLiteral(" and tel.active = ") + QuotedYes() + QStringLiteral(") ");
    if (Given(s.sContactEMail))
        sWhere += QStringLiteral("and (web.email like ") + ContainsPattern(s.sContactEMail) +
                  QStringLiteral(" and web.active = ") + QuotedYes() + QStringLiteral(") ");
    if (Given(s.sContactAddr))
        sWhere += QStringLiteral("and (addr.logradouro like ") + ContainsPattern(s.sContactAddr) +
                  QStringLiteral(" and addr.active = ") + QuotedYes() + QStringLiteral(") ");
    if (Given(s.sContactNickname))
        sWhere += QStringLiteral("and cli.apelido like ") + ContainsPattern(s.sContactNickname) + QLatin1Char(' ');
    // This text must equal the column in full, while the other fields match on a part of it.
    if (Given(s.sContactExtCod))
        sWhere += QStringLiteral("and cli.codigoext = ") + SqlQuote::text(s.sContactExtCod) + QLatin1Char(' ');
    return sWhere;
}

} // namespace

bool TContactsListSearch::IsEmpty() const
{
    // A new search field must be added here too. If it were left out, a search by that field alone
    // would count as empty and stay limited to the agent's own contacts.
    for (const QString *sText : {&sContactCod, &sDescricao01, &sDescricao02, &sContactDoc, &sContactPhone,
                                 &sContactEMail, &sContactAddr, &sContactNickname, &sContactExtCod})
        if (Given(*sText))
            return false;
    return true;
}

// Gives an SQL expression, not a number, so the age is worked out by the database server's clock
// when the statement runs.
QString SecondsSince(const QString &sColumn)
{
    // Whole seconds without the 838-hour ceiling of the time type.
    return nDatabaseType == DATABASE_TYPE_MSSQL
               ? QStringLiteral("DATEDIFF(second, ") + sColumn + QStringLiteral(", GETDATE())")
               : QStringLiteral("TIMESTAMPDIFF(SECOND, ") + sColumn + QStringLiteral(", now())");
}

namespace THelperSQL {

QString SetSQLGetContactsList(const TContactsListScope &scope, const TContactsListSearch &search)
{
    const QList<SqlParameter> vParameters{
        {QStringLiteral("sAgenteCod"), scope.sAgenteCod},
        {QStringLiteral("nEmpresaCod"), QString::number(scope.nEmpresaCod)},
        {QStringLiteral("bExpirarContato"), Flag(scope.bExpirarContato)},
        {QStringLiteral("nExpirarDias"), QString::number(scope.nExpirarDias)},
        {QStringLiteral("bOrigemContato"), Flag(scope.bOrigemContato)},
        {QStringLiteral("sOrigemCanais"), scope.sOrigemCanais},
        {QStringLiteral("sContactCod"), search.sContactCod},
        {QStringLiteral("sDescricao01"), search.sDescricao01},
        {QStringLiteral("sDescricao02"), search.sDescricao02},
        {QStringLiteral("sContactDoc"), search.sContactDoc},
        {QStringLiteral("sContactPhone"), search.sContactPhone},
        {QStringLiteral("sContactEMail"), search.sContactEMail},
        {QStringLiteral("sContactAddr"), search.sContactAddr},
        {QStringLiteral("sContactNickname"), search.sContactNickname},
        {QStringLiteral("sContactExtCod"), search.sContactExtCod},
        {QStringLiteral("nCountTabOpen"), QString::number(scope.nCountTabOpen)},
        {QStringLiteral("sNotInContactsID"), scope.sNotInContactsID},
    };
    return BuildStatement(QStringLiteral("SetSQLGetContactsList"), vParameters, [&] {
        // Held rows use up room in the table: with 1000 rows and 3 open views, at most 997 are
        // read.
        const int nLimit = nContactsListRows - scope.nCountTabOpen;
        // The inner select takes the highest ids and the outer one turns them into ascending
        // order. With ids 1 to 1200 and a limit of 1000, the inner select keeps 1200 down to 201
        // and the outer gives 201 to 1200.
        QString s = QStringLiteral("select * from (select ") + TUtil::SQLRowLimit(0, nLimit) +
                    QStringLiteral(" cli.id as cli_cod, cli.active, cli.descricao01, cli.descricao02, ") +
                    SecondsSince(QStringLiteral("cli.cadastrado")) +
                    QStringLiteral(" as cadastrado, cli.origem, cli.visualizado_act, cli.contatado_act, "
                                   "cli.tovi_vcrm_cliente_conf_id, cli.documento01, cli.tipo "
                                   "from tovi_vcrm_cliente_conf cli ");
        // Each of these tables is joined only for a search that needs it. A contact with two
        // matching phones leaves the join twice, and the "group by cli.id" at the end brings it
        // back to one row.
        if (Given(search.sContactPhone))
            s += QStringLiteral("left join tovi_vcrm_cliente_telefone_conf tel on cli.id = tel.tovi_vcrm_cliente_conf_id ");
        if (Given(search.sContactEMail))
            s += QStringLiteral("left join tovi_vcrm_cliente_email_conf web on cli.id = web.tovi_vcrm_cliente_conf_id ");
        if (Given(search.sContactAddr))
            s += QStringLiteral("left join tovi_vcrm_cliente_endereco_conf addr on cli.id = addr.tovi_vcrm_cliente_conf_id ");
        s += QStringLiteral("where cli.tovi_call_empresa_conf_id = ") + SqlQuote::integer(scope.nEmpresaCod) +
             QStringLiteral(" and cli.active = ") + QuotedYes() + QLatin1Char(' ');
        // DATE cuts the time off, so the limit falls on a midnight: with 30 days, on 31 March at
        // 15:00, contacts from 1 March 00:00 onwards remain.
        if (scope.bExpirarContato)
            s += QStringLiteral("and cli.cadastrado >= DATE(DATE_SUB(NOW(), INTERVAL ") +
                 SqlQuote::integer(scope.nExpirarDias) + QStringLiteral(" DAY)) ");
        if (scope.bOrigemContato)
            s += AndIdCondition(QStringLiteral("cli.origem"), scope.sOrigemCanais, false);
        // Contacts open in views already have their held rows in the table; reading them again
        // would list them twice.
        s += AndIdCondition(QStringLiteral("cli.id"), scope.sNotInContactsID, true);
        s += SearchConditions(search);
        // Any search text lifts the restriction to the agent's own contacts; the company and
        // active conditions stay.
        if (search.IsEmpty())
            s += QStringLiteral("and cli.tovi_work_colaborador_conf_id = ") + SqlQuote::text(scope.sAgenteCod) +
                 QLatin1Char(' ');
        s += QStringLiteral("group by cli.id order by cli.id DESC ") + TUtil::SQLRowLimit(1, nLimit) +
             QStringLiteral(" ) t order by t.cli_cod ASC;");
        return s;
    });
}

int GetContactsList(const TContactsListScope &scope, const TContactsListSearch &search, bool bHasTabOpen)
{
    // The thread gets the same nCountTabOpen that lowered the row limit, so the total it works out
    // agrees with the rows asked for.
    return StartQueryThread(QStringLiteral("GetContactsList"), [&] { return SetSQLGetContactsList(scope, search); },
                            TARGET_DATABASE_MASTER, [&]() -> TRunQuerySQLReadThread * {
        return new TRunQuerySQL_GetContactList_Thread(bHasTabOpen, scope.nCountTabOpen);
    });
}

} // namespace THelperSQL
