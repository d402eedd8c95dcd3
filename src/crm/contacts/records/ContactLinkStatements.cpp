/*
 * Lists, removes and creates links between contacts, and searches for contacts that can be linked.
 * Each operation is a pair: a SetSQL function that builds the text and an executor that runs it
 * and returns a code. The two reads empty their record, fill it through RelatedRows::Read and take
 * the total from the rows; the two writes go through the statement writers. A removed link stays
 * in the table as inactive, which is why the list filters on the active flag. The search excludes
 * the contact itself and the ids it is told to leave out.
 */
#include "crm/contacts/records/ContactLinkStatements.h"
#include "crm/contacts/records/RelatedRows.h"

#include "config/statements/RowCountWrite.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "config/statements/UnquotedSql.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

#include <QStringList>

namespace {

// Contact and link ids go into the text as integers: anything else ends the
// build with the empty text, so nothing runs.
QString Id(const QString &sId)
{
    return SqlQuote::integer(sId.trimmed());
}

// The criteria of a search, each only when filled: any of them matches, and
// the type, when given, narrows the whole search.
QString SearchCondition(const TContactsSearchCriteria &criteria)
{
    // The filled criteria are collected first and joined with "or" afterwards, so a blank one
    // leaves no trace in the text.
    QStringList vAny;
    const bool bName = !criteria.sDescricao01.trimmed().isEmpty() || !criteria.sDescricao02.trimmed().isEmpty();
    if (bName)
        vAny << QStringLiteral("(cli.descricao01 like ") + ContainsPattern(criteria.sDescricao01) +
                    QStringLiteral(" or cli.descricao02 like ") + ContainsPattern(criteria.sDescricao02) +
                    QLatin1Char(')');
    // The document has to match as a whole, unlike the name, phone and e-mail, which match on a
    // part.
    if (!criteria.sDocumento01.trimmed().isEmpty())
        vAny << QStringLiteral("(cli.documento01 = ") + SqlQuote::text(criteria.sDocumento01) + QLatin1Char(')');
    // The aliases tel and web exist in the outer query only when SetSQLSearchContactsList adds
    // their joins. Its tests for a filled phone or e-mail have to stay the same as the ones here,
    // or the statement would name an unknown table.
    if (!criteria.sTelefone.trimmed().isEmpty())
        vAny << QStringLiteral("(tel.telefone like ") + ContainsPattern(criteria.sTelefone) +
                    QStringLiteral(" and tel.active = ") + QuotedYes() + QLatin1Char(')');
    if (!criteria.sEMail.trimmed().isEmpty())
        vAny << QStringLiteral("(web.email like ") + ContainsPattern(criteria.sEMail) +
                    QStringLiteral(" and web.active = ") + QuotedYes() + QLatin1Char(')');
    // Nothing to look for finds nothing rather than every contact.
    QString sCondition = vAny.isEmpty() ? QStringLiteral("(1 = 0)")
                                        : QStringLiteral("(") + vAny.join(QStringLiteral(" or ")) + QLatin1Char(')');
    // The alternatives are already inside one pair of parentheses. As "and" binds tighter than
    // "or", without them the type, and the company and active conditions that stand before this
    // text, would apply to just one alternative: "a or b and type" means "a or (b and type)".
    if (!criteria.sType.trimmed().isEmpty())
        sCondition += QStringLiteral(" and (cli.tipo = ") + SqlQuote::text(criteria.sType.trimmed()) + QLatin1Char(')');
    return sCondition;
}

// The names of the select list, where telefone and email are the aliases of its two subqueries.
// The order is that of the search record's six places.
QStringList SearchColumns()
{
    return {QStringLiteral("id"),         QStringLiteral("descricao01"), QStringLiteral("descricao02"),
            QStringLiteral("documento01"), QStringLiteral("telefone"),    QStringLiteral("email")};
}

// The order fixes the record's indexes: the owner's id is at 3 and the linked contact's at 4, the
// two places padded after the read.
QStringList LinkColumns()
{
    return {QStringLiteral("id"),
            QStringLiteral("active"),
            QStringLiteral("is_tipo"),
            QStringLiteral("tovi_vcrm_cliente_conf_id"),
            QStringLiteral("has_tovi_vcrm_cliente_conf_id"),
            QStringLiteral("descricao01"),
            QStringLiteral("descricao02"),
            QStringLiteral("documento01")};
}

} // namespace

namespace THelperSQL {

QString SetSQLGetContactsContactsLinkList(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactsContactsLinkList"),
                          {{QStringLiteral("sContactID"), sContactID}}, [&] {
        // The active test on cli also drops links whose contact is missing, since the left join
        // gives null there and null does not equal the flag. A link to a deactivated contact
        // disappears from the list in the same way, though its own row is still active.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" has.id, has.active, has.is_tipo, has.tovi_vcrm_cliente_conf_id, "
                              "has.has_tovi_vcrm_cliente_conf_id, cli.descricao01, cli.descricao02, cli.documento01 "
                              "from tovi_vcrm_cliente_has_cliente has "
                              "left join tovi_vcrm_cliente_conf cli on has.has_tovi_vcrm_cliente_conf_id = cli.id "
                              "where has.tovi_vcrm_cliente_conf_id = ") +
               Id(sContactID) + QStringLiteral(" and has.active = ") + QuotedYes() +
               QStringLiteral(" and cli.active = ") + QuotedYes() + QStringLiteral(" order by cli.id ASC ") +
               TUtil::SQLRowLimit(1, nMaxRelatedRows) + QLatin1Char(';');
    });
}

QString SetSQLDeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLDeleteContactsContactsLink"),
                          {{QStringLiteral("sLinkID"), sLinkID}, {QStringLiteral("sContactID"), sContactID}}, [&] {
        // The row is kept and marked inactive. The owner's id is part of the condition, so a link
        // id that belongs to another contact changes nothing.
        return QStringLiteral("update tovi_vcrm_cliente_has_cliente set active = ") +
               SqlQuote::text(QStringLiteral("N")) + QStringLiteral(" where id = ") + Id(sLinkID) +
               QStringLiteral(" and tovi_vcrm_cliente_conf_id = ") + Id(sContactID) + QLatin1Char(';');
    });
}

QString SetSQLInsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID)
{
    return BuildStatement(QStringLiteral("SetSQLInsertContactsContactsLink"),
                          {{QStringLiteral("sContactID"), sContactID}, {QStringLiteral("sContactLinkID"), sContactLinkID}},
                          [&] {
        // A link has one direction: the first id is the owner and the second the linked contact.
        // The list reads by owner, so this row shows up for sContactID and not for the other
        // contact.
        return QStringLiteral("insert into tovi_vcrm_cliente_has_cliente (active, is_tipo, tovi_vcrm_cliente_conf_id, "
                              "has_tovi_vcrm_cliente_conf_id) values (") +
               QuotedYes() + QStringLiteral(", 1, ") + Id(sContactID) + QStringLiteral(", ") + Id(sContactLinkID) +
               QStringLiteral(");");
    });
}

QString SetSQLSearchContactsList(int nEmpresaCod, const TContactsSearchCriteria &criteria)
{
    return BuildStatement(QStringLiteral("SetSQLSearchContactsList"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
                           {QStringLiteral("sContactID"), criteria.sContactID},
                           {QStringLiteral("sNotInLinkedID"), criteria.sNotInLinkedID},
                           {QStringLiteral("sDescricao01"), criteria.sDescricao01},
                           {QStringLiteral("sDescricao02"), criteria.sDescricao02},
                           {QStringLiteral("sDocumento01"), criteria.sDocumento01},
                           {QStringLiteral("sTelefone"), criteria.sTelefone},
                           {QStringLiteral("sEMail"), criteria.sEMail},
                           {QStringLiteral("sType"), criteria.sType}},
                          [&] {
        // The two subqueries pick one active, non-empty phone and e-mail per contact, the one with
        // the lowest prioridade. They do not look at the criteria, so a contact found by its
        // second phone is still shown with its first.
        QString s = QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) + QStringLiteral(
            " cli.id, cli.descricao01, cli.descricao02, cli.documento01, "
            "(select tel.telefone from tovi_vcrm_cliente_telefone_conf tel where tel.active = ") +
                    QuotedYes() + QStringLiteral(" and tel.telefone <> '' and tel.tovi_vcrm_cliente_conf_id = cli.id "
                                                 "order by tel.prioridade limit 1) as telefone, "
                                                 "(select web.email from tovi_vcrm_cliente_email_conf web where web.active = ") +
                    QuotedYes() + QStringLiteral(" and web.email <> '' and tovi_vcrm_param_eletronico_conf_id >= 3 "
                                                 "and web.tovi_vcrm_cliente_conf_id = cli.id "
                                                 "order by web.prioridade limit 1) as email "
                                                 "from tovi_vcrm_cliente_conf cli");
        // Joined only when a phone is searched for, as the join repeats a contact once per phone
        // row. The grouping by cli.id at the end folds the repeats back: three matching phones
        // still give one row.
        if (!criteria.sTelefone.trimmed().isEmpty())
            s += QStringLiteral(" left join tovi_vcrm_cliente_telefone_conf tel on cli.id = tel.tovi_vcrm_cliente_conf_id");
        if (!criteria.sEMail.trimmed().isEmpty())
            s += QStringLiteral(" left join tovi_vcrm_cliente_email_conf web on cli.id = web.tovi_vcrm_cliente_conf_id");
        // The contact itself is left out, as it is not to be linked to itself. Its id has to be a
        // whole number even when there is no contact, which is why the criteria start with "0" and
        // not with a blank.
        s += QStringLiteral(" where cli.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
             QStringLiteral(" and cli.active = ") + QuotedYes() + QStringLiteral(" and cli.id <> ") +
             Id(criteria.sContactID);
        // Left out when blank, because "not in ()" with nothing inside is not valid SQL.
        if (!criteria.sNotInLinkedID.trimmed().isEmpty())
            s += QStringLiteral(" and cli.id not in (") + SqlIdList(criteria.sNotInLinkedID) + QLatin1Char(')');
        // The statement asks for no order, so the rows come in whatever order the database gives,
        // and with more than 1000 matches the ones kept are not fixed.
        s += QStringLiteral(" and ") + SearchCondition(criteria) + QStringLiteral(" group by cli.id ") +
             TUtil::SQLRowLimit(1, nMaxRelatedRows) + QLatin1Char(';');
        return s;
    });
}

int GetContactsContactsLinkList(const QString &sContactID, TContactsViewContactsLink &links)
{
    links = {};
    const StatementRun run{QStringLiteral("GetContactsContactsLinkList"),
                           [&] { return SetSQLGetContactsContactsLinkList(sContactID); }, TARGET_DATABASE_SLAVE};
    const int nCode = RelatedRows::Read(run, QStringLiteral("MyContactsLink"), QStringLiteral("vContactContactsValue"),
                               LinkColumns(), links.vContactContactsValue);
    // Both ids get the ten-digit form; the link row's own id at index 0 stays as read and is what
    // a removal expects as sLinkID.
    for (std::array<QString, 8> &row : links.vContactContactsValue) {
        row[3] = RelatedRows::TenDigits(row[3]);
        row[4] = RelatedRows::TenDigits(row[4]);
    }
    links.nTotalContactContacts = static_cast<int>(links.vContactContactsValue.size());
    return nCode;
}

// Runs the update and checks that it reached a row, since an update that matches nothing is still
// a success for the database. Code 0 with nRows 0 becomes -3, code 0 with nRows 1 stays 0, and an
// error code is returned unchanged.
int DeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID)
{
    int nRows = 0;
    const int nCode = WriteStatementCountingRows({QStringLiteral("DeleteContactsContactsLink"),
                                                  [&] { return SetSQLDeleteContactsContactsLink(sLinkID, sContactID); }},
                                                 WriteWording::Update, nRows);
    // A link of another contact, or one already gone, is not removed.
    return nCode == 0 && nRows < 1 ? -3 : nCode;
}

// The writer's code is returned as it is, without a row count: an insert of one row of values
// either adds that row or fails.
int InsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID)
{
    return WriteStatement({QStringLiteral("InsertContactsContactsLink"),
                           [&] { return SetSQLInsertContactsContactsLink(sContactID, sContactLinkID); }},
                          SQL_TYPE_INSERT, false, WriteWording::Insert);
}

int SearchContactsList(int nEmpresaCod, const TContactsSearchCriteria &criteria, TContactsViewContactsSearch &search)
{
    search = {};
    // Set after the record is emptied, which would wipe it, and before the read, so it names the
    // contact even when the search fails or finds nothing. It is trimmed, so a contact id compared
    // with it has to be trimmed too.
    search.sSearchedFor = criteria.sContactID.trimmed();
    const StatementRun run{QStringLiteral("SearchContactsList"),
                           [&] { return SetSQLSearchContactsList(nEmpresaCod, criteria); }, TARGET_DATABASE_SLAVE};
    // The ids found stay as the database gives them; unlike those of the link list they are not
    // padded to ten digits, which matters when the two are compared as text.
    const int nCode = RelatedRows::Read(run, QStringLiteral("MyContactsSearch"), QStringLiteral("vContactsSearchValue"),
                               SearchColumns(), search.vContactsSearchValue);
    search.nTotalContactsSearch = static_cast<int>(search.vContactsSearchValue.size());
    return nCode;
}

} // namespace THelperSQL
