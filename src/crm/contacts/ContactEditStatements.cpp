/*
 * Compares a contact as it was opened with its present values and turns the differences into SQL
 * texts, without running them. Changes puts the main row's update first, then lets Rows add the
 * statements for phones, internet and addresses in that order. Column values are inserted as they
 * stand, so they must arrive as finished SQL literals; only the ids are checked and quoted here.
 * HistoryNote stands apart and builds a single insert from the login data.
 */
#include "crm/contacts/ContactEditStatements.h"

#include "config/statements/UnquotedSql.h"
#include "core/records/Variables.h"
#include "core/util/SqlQuote.h"

#include <stdexcept>

namespace {

// Accepts 1 to 20 digits, so an empty id, "-1" or "12a" throws before a statement is built.
QString ContactID(const QString &sContactID)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    if (!digits.match(sContactID).hasMatch())
        throw std::invalid_argument("contact id is not a number");
    return SqlQuote::text(sContactID);
}

// Holds a reference to the column list, which must outlive the object. Column k belongs to value k
// of a row, so both lists need the same order.
struct TChildTable {
    const char *sTable;
    const QStringList &vColumns;
};

// Only the columns that changed, so a kind the lists cannot name stays as stored.
QString Update(const TChildTable &table, const QString &sContact, const TContactEditRow *before,
               const TContactEditRow &row)
{
    // Without a before row each column is set. Otherwise, if only the second of three values
    // differs, the set list holds that one column.
    QStringList vSets;
    for (qsizetype k = 0; k < table.vColumns.size(); ++k)
        if (!before || before->vValues.value(k) != row.vValues.value(k))
            vSets << table.vColumns[k] + QStringLiteral(" = ") + row.vValues.value(k);
    // Passing all texts to one arg call replaces the markers in a single pass, so a "%1" inside a
    // value is not taken for a marker. Chained calls would break that.
    return QStringLiteral("update %1 set %2 where tovi_vcrm_cliente_conf_id = %3 and id = %4;")
        .arg(QString::fromLatin1(table.sTable), vSets.join(QLatin1Char(',')), sContact,
             SqlQuote::text(SqlQuote::integer(row.sID)));
}

QString Insert(const TChildTable &table, const QString &sContact, const TContactEditRow &row)
{
    return QStringLiteral("insert into %1 (%2,tovi_vcrm_cliente_conf_id) values (%3,%4);")
        .arg(QString::fromLatin1(table.sTable), table.vColumns.join(QLatin1Char(',')),
             row.vValues.join(QLatin1Char(',')), sContact);
}

// sEmpty is the quoted form of an empty text, as the values are literals too. Of four values,
// indexes 1 and 2 are tested; with two or fewer the row counts as blank.
bool Blank(const TContactEditRow &row, const QString &sEmpty)
{
    // Every value but the kind and the priority left empty.
    for (qsizetype k = 1; k + 1 < row.vValues.size(); ++k)
        if (row.vValues[k] != sEmpty)
            return false;
    return true;
}

void Rows(QStringList &vStatements, const TChildTable &table, const QString &sContact,
          const QList<TContactEditRow> &opened, const QList<TContactEditRow> &now)
{
    const QString sEmpty = SqlQuote::text(QString());
    QStringList vRemoved;
    for (const TContactEditRow &before : opened) {
        // Id "-1" marks a row that is not stored yet, so there is nothing to set inactive. With 5,
        // 7 and -1 opened and only 7 left, just 5 is collected.
        const bool bKept = before.sID == QLatin1String("-1") ||
                           std::any_of(now.begin(), now.end(), [&](const auto &row) { return row.sID == before.sID; });
        if (!bKept)
            vRemoved << SqlQuote::integer(before.sID);
    }
    if (!vRemoved.isEmpty())
        vStatements << QStringLiteral("update %1 set active = %4 where tovi_vcrm_cliente_conf_id = %2 and id in (%3);")
                           .arg(QString::fromLatin1(table.sTable), sContact, SqlIdList(vRemoved.join(QStringLiteral(", "))), SqlQuote::text(QStringLiteral("N")));
    for (const TContactEditRow &row : now) {
        if (row.sID == QLatin1String("-1")) {
            // The view keeps at least one row of each kind, so an untouched blank row is normal
            // and must not be stored.
            if (!Blank(row, sEmpty))
                vStatements << Insert(table, sContact, row);
            continue;
        }
        const auto before =
            std::find_if(opened.begin(), opened.end(), [&](const auto &stored) { return stored.sID == row.sID; });
        // A stored id that was not among the opened rows has nothing to compare with, so all its
        // columns are written.
        if (before == opened.end())
            vStatements << Update(table, sContact, nullptr, row);
        else if (*before != row)
            vStatements << Update(table, sContact, &*before, row);
    }
}

} // namespace

namespace ContactEditStatements {

QStringList Changes(const QString &sContactID, const TContactEditValues &opened, const TContactEditValues &now)
{
    const QString sContact = ContactID(sContactID);
    QStringList vSets;
    for (const auto &[sColumn, sValue] : now.vMain) {
        const auto before = std::find_if(opened.vMain.begin(), opened.vMain.end(),
                                         [&](const auto &column) { return column.first == sColumn; });
        // A column that is absent from the opened values is skipped, not written.
        if (before != opened.vMain.end() && before->second != sValue)
            vSets << sColumn + QStringLiteral(" = ") + sValue;
    }
    // This keeps the set list from being empty, so the update is valid even when no main column
    // changed. An unchanged contact therefore yields exactly one statement.
    vSets << QStringLiteral("atualizado = NOW()");
    QStringList vStatements{QStringLiteral("update tovi_vcrm_cliente_conf set %1 where id = %2;")
                                .arg(vSets.join(QLatin1Char(',')), sContact)};
    Rows(vStatements, {"tovi_vcrm_cliente_telefone_conf", ContactEditValues::vPhoneColumns}, sContact, opened.vPhones,
         now.vPhones);
    Rows(vStatements, {"tovi_vcrm_cliente_email_conf", ContactEditValues::vInternetColumns}, sContact,
         opened.vInternet, now.vInternet);
    Rows(vStatements, {"tovi_vcrm_cliente_endereco_conf", ContactEditValues::vAddressColumns}, sContact,
         opened.vAddresses, now.vAddresses);
    return vStatements;
}

QString HistoryNote(const QString &sContactID, const QString &sNote)
{
    const TLoginConf &l = MyLoginConf;
    // The values follow the column list by position: nEquipeRespCod fills the sup_ column and
    // comes before nEquipeCod. The time is the database's, not the desktop's.
    return QStringLiteral("insert into tovi_vcrm_cliente_contato_hist (tovi_vcrm_cliente_conf_id, "
                          "tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, "
                          "tovi_call_operacao_conf_id, tovi_call_departamento_conf_id, tovi_call_empresa_conf_id, "
                          "datahora, anotacao) values (") +
           ContactID(sContactID) + QLatin1Char(',') + SqlQuote::text(l.sAgenteCod) + QLatin1Char(',') +
           SqlQuote::integer(l.nEquipeRespCod) + QLatin1Char(',') + SqlQuote::integer(l.nEquipeCod) + QLatin1Char(',') +
           SqlQuote::integer(l.nOperacaoCod) + QLatin1Char(',') + SqlQuote::integer(l.nDepartamentoCod) +
           QLatin1Char(',') + SqlQuote::integer(l.nEmpresaCod) + QStringLiteral(",NOW(),") + SqlQuote::text(sNote) +
           QStringLiteral(");");
}

} // namespace ContactEditStatements
