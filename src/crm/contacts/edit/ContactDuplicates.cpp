/*
 * Finds out whether another contact already holds a given value. The controller's
 * VerifyContactExists empties the slot's entry and calls the other overload, which builds the
 * statement, runs it and copies the first match. The return code then becomes a verdict: 0 is a
 * match, -3 is no match and the rest are failures. Only a match fills the slot's entry, so callers
 * must read the verdict before they use it.
 */
#include "crm/contacts/edit/ContactDuplicates.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "config/statements/StatementLog.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsModuleRecord.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// The value is trimmed and quoted here but put in upper case by the database, so both sides of a
// comparison are folded by the same rules.
QString Upper(const QString &sValue)
{
    return QStringLiteral("UPPER(") + SqlQuote::text(sValue.trimmed()) + QLatin1Char(')');
}

// A row of the contact's child table that is not removed and holds the value.
QString ActiveChild(const char *sTable, const char *sColumn, const QString &sValue)
{
    return QStringLiteral("exists (select 1 from %1 child where child.tovi_vcrm_cliente_conf_id = cli.id "
                          "and child.active = %2 and UPPER(child.%3) = %4)")
        .arg(QString::fromLatin1(sTable), QuotedYes(), QString::fromLatin1(sColumn), Upper(sValue));
}

// Gives the part of the where clause that depends on the kind of field. Documents are compared
// exactly, while codes, names, e-mails and phones ignore case. sValue2 matters for names alone.
QString Condition(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2)
{
    switch (tFieldType) {
    case VALIDATE_FIELD_EMAIL: return ActiveChild("tovi_vcrm_cliente_email_conf", "email", sValue1);
    case VALIDATE_FIELD_CPF:
    case VALIDATE_FIELD_CNPJ: return QStringLiteral("cli.documento01 = ") + SqlQuote::text(sValue1.trimmed());
    case VALIDATE_FIELD_COD: return QStringLiteral("UPPER(cli.codigoext) = ") + Upper(sValue1);
    case VALIDATE_FIELD_NAME:
        // A missing second name is compared as an empty text, so "Ana" with no second name matches
        // a row whose descricao02 is null, but not one that holds "Silva".
        return QStringLiteral("UPPER(TRIM(cli.descricao01)) = %1 and UPPER(TRIM(COALESCE(cli.descricao02, ''))) = %2")
            .arg(Upper(sValue1), Upper(sValue2));
    case VALIDATE_FIELD_PHONE:
        // Only the searched value is reduced to its dial characters; the stored telefone is
        // compared as it stands, so it has to be stored in that form to be found.
        return ActiveChild("tovi_vcrm_cliente_telefone_conf", "telefone", TUtil::KeepDialChars(sValue1));
    case VALIDATE_FIELD_FULL_NAME:
    case VALIDATE_FIELD_CREDITCARD: break;
    }
    // The two kinds without a look-up end here, so no statement is ever built without its
    // condition.
    throw std::invalid_argument("no duplicate look-up for this kind of field");
}

} // namespace

namespace ContactDuplicates {

QString SetSQLVerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                                  const QString &sContactID, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLVerifyContactExists"),
                          {{QStringLiteral("sValue1"), sValue1},
                           {QStringLiteral("sValue2"), sValue2},
                           {QStringLiteral("sContactID"), sContactID}},
                          [&] {
        // Between 1 and 20 digits are taken as an id to exclude. An empty text, letters or 21
        // digits add no exclusion, and then any contact of the company can match.
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,20}$"));
        const QString sOwnID = sContactID.trimmed();
        const QString sExclude = number.match(sOwnID).hasMatch()
                                     ? QStringLiteral(" and cli.id <> ") + SqlQuote::text(SqlQuote::integer(sOwnID))
                                     : QString();
        // The row limit is requested in two places because SQL Server takes it right after select
        // and MySQL at the end. Ordering by id makes the lowest id the answer when several
        // contacts match.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, 1) +
               QStringLiteral(" cli.id as id, cli.descricao01 as descricao01, cli.descricao02 as descricao02, ") +
               SecondsSince(QStringLiteral("cli.cadastrado")) +
               QStringLiteral(" as cadastrado, cli.origem as origem, cli.visualizado_act as visualizado_act, "
                              "cli.contatado_act as contatado_act, cli.tovi_vcrm_cliente_conf_id as "
                              "tovi_vcrm_cliente_conf_id from tovi_vcrm_cliente_conf cli where "
                              "cli.tovi_call_empresa_conf_id = ") +
               SqlQuote::integer(nEmpresaCod) + QStringLiteral(" and ") + Condition(tFieldType, sValue1, sValue2) +
               sExclude + QStringLiteral(" order by cli.id ") + TUtil::SQLRowLimit(1, 1) + QLatin1Char(';');
    });
}

int VerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                        const QString &sContactID, int nEmpresaCod, TOpenGenericContact &contact)
{
    // The order is a contract: a column's position here is its index in vContactValue, and the
    // copy below relies on the ids being at 0 and 7.
    static const char *const columns[] = {"id",     "descricao01",     "descricao02",   "cadastrado",
                                          "origem", "visualizado_act", "contatado_act", "tovi_vcrm_cliente_conf_id"};
    // Eight of the twelve places are read from the row; the last four stay empty here.
    std::array<QString, 12> vRead{};
    RecordTarget target;
    target.copy = [&vRead](const QSqlQuery &row) {
        for (std::size_t n = 0; n < std::size(columns); ++n)
            vRead[n] = ResultText(row, columns[n]);
        vRead[0] = ContactsListTable::TenDigits(vRead[0]);
        vRead[7] = ContactsListTable::TenDigits(vRead[7]);
    };
    target.dump = [&vRead] { return QStringLiteral("vContactValue[0]id::") + vRead[0]; };
    const int nCode = ReadRecord({QStringLiteral("VerifyContactExists"),
                                  [&] { return SetSQLVerifyContactExists(tFieldType, sValue1, sValue2, sContactID, nEmpresaCod); },
                                  TARGET_DATABASE_MASTER},
                                 target);
    // The contact is written on 0 and its count reset on -3. After another code it is left
    // untouched, so its content says nothing about this look-up.
    if (nCode == 0) {
        contact.nTotalContact = 1;
        contact.vContactValue = vRead;
    } else if (nCode == -3) {
        contact.nTotalContact = 0;
    }
    return nCode;
}

TVerdict VerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                             const QString &sContactID, int nControlID)
{
    // Stands outside the guard, so a slot number out of range throws to the caller instead of
    // giving Failed.
    TOpenGenericContact &entry = MyContactsModule.MyContactOpenExistingContact.at(static_cast<std::size_t>(nControlID));
    entry = TOpenGenericContact{};
    entry.nTotalContact = 0;
    return guarded(QStringLiteral("TValidate.VerifyContactExists"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("VerifyContactExists")), TVerdict::Failed, [&] {
        // The result is gathered in a local record and copied to the entry as the last step. If
        // something throws on the way, the entry stays empty rather than half filled.
        TOpenGenericContact found;
        int nCode = 0;
        CallStatement({QStringLiteral("VerifyContactExists"), QStringLiteral("VerifyContactExistsList"),
                       &ContactSaveTexts::MSG_3100, FailureNotice::LogOnly, true},
                      [&] {
                          return VerifyContactExists(tFieldType, sValue1, sValue2, sContactID, MyLoginConf.nEmpresaCod,
                                                     found);
                      },
                      &nCode);
        // Tested before the general check, which would otherwise report the normal case of no
        // duplicate as a failure.
        if (nCode == -3)
            return TVerdict::None;
        if (nCode != 0)
            return TVerdict::Failed;
        ContactRows::DeriveFound(found);
        entry = found;
        return TVerdict::Found;
    });
}

} // namespace ContactDuplicates
