/*
 * Turns the values of a contact view into the SQL that stores them, each statement paired with the
 * message for its failure. Nothing is run here: Changes compares two snapshots of an existing
 * contact, while NewContact builds a sequence that must run in list order on one connection, since
 * later statements read a session variable set by the second. Phone, internet and address rows
 * share the same helpers, told apart by a small table description. Values arrive already quoted
 * from ContactEditValues and are pasted in as they are; ids and notes are checked or quoted here.
 */
#include "crm/contacts/edit/ContactEditStatements.h"

#include "config/statements/UnquotedSql.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/ContactsTexts.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

namespace SaveTexts = ContactSaveTexts;

// The new contact's id as the save's connection holds it after the insert.
const QString sNewContact = QStringLiteral("@kyt_new_contact_id");

// Lets an id of 1 to 20 digits through and returns it quoted for the statement. An empty id or one
// with spaces around it throws, which is why ids that may carry blanks are trimmed before the
// call.
QString ContactID(const QString &sContactID)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    if (!digits.match(sContactID).hasMatch())
        throw std::invalid_argument("contact id is not a number");
    return SqlQuote::text(sContactID);
}

// Describes one child table for the shared row helpers. The column list must start with the kind
// and end with the priority, in the order of the row's vValues, because Blank skips the first and
// last value and Update pairs names and values by position.
struct TChildTable {
    const char *sTable;
    const QStringList &vColumns;
    const TTextTriple &tDelete;
    const TTextTriple &tUpdate;
    const TTextTriple &tInsert;
};

const TChildTable phones{"tovi_vcrm_cliente_telefone_conf", ContactEditValues::vPhoneColumns, SaveTexts::MSG_3050,
                         SaveTexts::MSG_3051, SaveTexts::MSG_3052};
const TChildTable internet{"tovi_vcrm_cliente_email_conf", ContactEditValues::vInternetColumns, SaveTexts::MSG_3053,
                           SaveTexts::MSG_3054, SaveTexts::MSG_3055};
const TChildTable addresses{"tovi_vcrm_cliente_endereco_conf", ContactEditValues::vAddressColumns, SaveTexts::MSG_3056,
                            SaveTexts::MSG_3057, SaveTexts::MSG_3058};

// The agent's organisation as the main row and the notes record it.
QString Organisation()
{
    // Gives six values in the order of sOrganisationColumns below. The two are pasted into the
    // same insert, so a column added or moved in one must be changed in the other too.
    const TLoginConf &l = MyLoginConf;
    return SqlQuote::text(l.sAgenteCod) + QLatin1Char(',') + SqlQuote::integer(l.nEquipeRespCod) + QLatin1Char(',') +
           SqlQuote::integer(l.nEquipeCod) + QLatin1Char(',') + SqlQuote::integer(l.nOperacaoCod) + QLatin1Char(',') +
           SqlQuote::integer(l.nDepartamentoCod) + QLatin1Char(',') + SqlQuote::integer(l.nEmpresaCod);
}

const QString sOrganisationColumns = QStringLiteral(
    "tovi_work_colaborador_conf_id,sup_tovi_work_colaborador_conf_id,tovi_work_equipe_conf_id,"
    "tovi_call_operacao_conf_id,tovi_call_departamento_conf_id,tovi_call_empresa_conf_id");

// Only the columns that changed, so a kind the lists cannot name stays as stored.
TContactWrite Update(const TChildTable &table, const QString &sContact, const TContactEditRow *before,
                     const TContactEditRow &row)
{
    // Compares the two rows position by position; without a stored row to compare, all columns are
    // set. A phone going from kind 3, number 555, priority 1 to kind 3, number 556, priority 1
    // sets telefone alone. Rows passes a stored row only when it differs from the new one, so the
    // set list does not end up empty.
    QStringList vSets;
    for (qsizetype k = 0; k < table.vColumns.size(); ++k)
        if (!before || before->vValues.value(k) != row.vValues.value(k))
            vSets << table.vColumns[k] + QStringLiteral(" = ") + row.vValues.value(k);
    // All arguments go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" typed by the agent would be taken for a place to fill.
    return {QStringLiteral("update %1 set %2 where tovi_vcrm_cliente_conf_id = %3 and id = %4;")
                .arg(QString::fromLatin1(table.sTable), vSets.join(QLatin1Char(',')), sContact,
                     SqlQuote::text(SqlQuote::integer(row.sID))),
            &table.tUpdate};
}

// Names and values are joined separately, so the row must hold exactly one value per column of the
// table.
TContactWrite Insert(const TChildTable &table, const QString &sContact, const TContactEditRow &row)
{
    return {QStringLiteral("insert into %1 (%2,tovi_vcrm_cliente_conf_id) values (%3,%4);")
                .arg(QString::fromLatin1(table.sTable), table.vColumns.join(QLatin1Char(',')),
                     row.vValues.join(QLatin1Char(',')), sContact),
            &table.tInsert};
}

// Compares with the quoted form of an empty text, as the row's values are quoted already. Kind and
// priority are left out because Collect fills them even for an untouched row: of a phone's three
// values only the number counts, of an address's ten the eight in the middle.
bool Blank(const TContactEditRow &row, const QString &sEmpty)
{
    // Every value but the kind and the priority left empty.
    for (qsizetype k = 1; k + 1 < row.vValues.size(); ++k)
        if (row.vValues[k] != sEmpty)
            return false;
    return true;
}

// Compares the rows by id and adds what is needed to bring the stored ones in line. With 7, 9 and
// -1 opened and 7 and -1 now, row 9 is set inactive, row 7 is updated if it differs, and the -1
// row is inserted if it holds a value.
void Rows(QList<TContactWrite> &vStatements, const TChildTable &table, const QString &sContact,
          const QList<TContactEditRow> &opened, const QList<TContactEditRow> &now)
{
    const QString sEmpty = SqlQuote::text(QString());
    QStringList vRemoved;
    for (const TContactEditRow &before : opened) {
        // An opened row with id -1 has nothing stored behind it, so it counts as kept and its id
        // stays out of the removal list.
        const bool bKept = before.sID == QLatin1String("-1") ||
                           std::any_of(now.begin(), now.end(), [&](const auto &row) { return row.sID == before.sID; });
        if (!bKept)
            vRemoved << SqlQuote::integer(before.sID);
    }
    if (!vRemoved.isEmpty())
        vStatements << TContactWrite{
            QStringLiteral("update %1 set active = %4 where tovi_vcrm_cliente_conf_id = %2 and id in (%3);")
                .arg(QString::fromLatin1(table.sTable), sContact, SqlIdList(vRemoved.join(QStringLiteral(", "))),
                     SqlQuote::text(QStringLiteral("N"))),
            &table.tDelete};
    // A stored row whose text was emptied still has its id, so it is updated to the empty text and
    // not set inactive.
    for (const TContactEditRow &row : now) {
        if (row.sID == QLatin1String("-1")) {
            if (!Blank(row, sEmpty))
                vStatements << Insert(table, sContact, row);
            continue;
        }
        const auto before =
            std::find_if(opened.begin(), opened.end(), [&](const auto &stored) { return stored.sID == row.sID; });
        // An id not found among the opened rows leaves nothing to compare with, so the whole row
        // is written.
        if (before == opened.end())
            vStatements << Update(table, sContact, nullptr, row);
        else if (*before != row)
            vStatements << Update(table, sContact, &*before, row);
    }
}

// The rows of a contact just inserted: every row that holds a value. Blank
// rows are not stored; a value typed there later is inserted by the update.
void NewRows(QList<TContactWrite> &vStatements, const TChildTable &table, const QList<TContactEditRow> &now)
{
    const QString sEmpty = SqlQuote::text(QString());
    for (const TContactEditRow &row : now)
        if (!Blank(row, sEmpty))
            vStatements << Insert(table, sNewContact, row);
}

// Pastes sContact in without quoting, so it must be an id that went through ContactID or the name
// of the session variable.
TContactWrite Note(const QString &sContact, const QString &sNote)
{
    return {QStringLiteral("insert into tovi_vcrm_cliente_contato_hist (tovi_vcrm_cliente_conf_id,%1,datahora,anotacao) "
                           "values (%2,%3,NOW(),%4);")
                .arg(sOrganisationColumns, sContact, Organisation(), SqlQuote::text(sNote)),
            &SaveTexts::MSG_3032};
}

} // namespace

namespace ContactEditStatements {

QList<TContactWrite> Changes(const QString &sContactID, const TContactEditValues &opened, const TContactEditValues &now)
{
    // Checks the id first, so a bad one throws before any statement is built.
    const QString sContact = ContactID(sContactID);
    QStringList vSets;
    // Columns are matched by name, not by position, because the two snapshots may hold different
    // columns. One that is missing from the present values is left as stored.
    for (const auto &[sColumn, sValue] : now.vMain) {
        const auto before = std::find_if(opened.vMain.begin(), opened.vMain.end(),
                                         [&](const auto &column) { return column.first == sColumn; });
        // A field the view showed only later (a person made a company) is written too.
        if (before == opened.vMain.end() || before->second != sValue)
            vSets << sColumn + QStringLiteral(" = ") + sValue;
    }
    // Keeps the set list from being empty, so the main row's update is valid and its time moves
    // even when only a phone changed.
    vSets << QStringLiteral("atualizado = NOW()");
    QList<TContactWrite> vStatements{{QStringLiteral("update tovi_vcrm_cliente_conf set %1 where id = %2;")
                                          .arg(vSets.join(QLatin1Char(',')), sContact),
                                      &ContactsTexts::MSG_3049}};
    Rows(vStatements, phones, sContact, opened.vPhones, now.vPhones);
    Rows(vStatements, internet, sContact, opened.vInternet, now.vInternet);
    Rows(vStatements, addresses, sContact, opened.vAddresses, now.vAddresses);
    return vStatements;
}

QList<TContactWrite> NewContact(const TContactEditValues &now, const QString &sIndicationContactID,
                                const QString &sNote)
{
    QStringList vColumns;
    QStringList vValues;
    for (const auto &[sColumn, sValue] : now.vMain) {
        vColumns << sColumn;
        vValues << sValue;
    }
    // The organisation goes in as one list entry holding six names, matched by one entry holding
    // six values, so the two joined lists still line up.
    vColumns << sOrganisationColumns << QStringLiteral("active") << QStringLiteral("cadastrado");
    vValues << Organisation() << SqlQuote::text(QStringLiteral("Y")) << QStringLiteral("NOW()");
    // Without an indicating contact the column is left out of the insert altogether; an id that is
    // not a number throws.
    if (!sIndicationContactID.trimmed().isEmpty()) {
        vColumns << QStringLiteral("tovi_vcrm_cliente_conf_id");
        vValues << ContactID(sIndicationContactID.trimmed());
    }
    // The id is put aside right after the main insert, because a later insert into a table with an
    // automatic id changes what LAST_INSERT_ID() gives. The variable belongs to the connection, so
    // the statements below must run on that same one.
    QList<TContactWrite> vStatements{
        {QStringLiteral("insert into tovi_vcrm_cliente_conf (%1) values (%2);")
             .arg(vColumns.join(QLatin1Char(',')), vValues.join(QLatin1Char(','))),
         &SaveTexts::MSG_3059},
        {QStringLiteral("set %1 = LAST_INSERT_ID();").arg(sNewContact), &SaveTexts::MSG_3059}};
    NewRows(vStatements, phones, now.vPhones);
    NewRows(vStatements, internet, now.vInternet);
    NewRows(vStatements, addresses, now.vAddresses);
    vStatements << TContactWrite{
        QStringLiteral("insert into tovi_vcrm_cliente_contato_step_hist (tovi_vcrm_cliente_conf_id,%1,datahora,evento,"
                       "dados) values (%2,%3,NOW(),%4,%5);")
            .arg(sOrganisationColumns, sNewContact, Organisation(), SqlQuote::text(QStringLiteral("addData")),
                 SqlQuote::text(QString())),
        &ContactsTexts::MSG_3020};
    // The history box takes a note before the contact exists: it goes with the contact.
    if (!sNote.trimmed().isEmpty())
        vStatements << Note(sNewContact, sNote);
    // Reads the variable and comes last, so the id is answered after the rows, the event and the
    // note have been issued.
    vStatements << TContactWrite{QStringLiteral("select %1;").arg(sNewContact), &SaveTexts::MSG_3059, true};
    return vStatements;
}

TContactWrite HistoryNote(const QString &sContactID, const QString &sNote)
{
    return Note(ContactID(sContactID), sNote);
}

TContactWrite Forward(const QString &sContactID, const QString &sDestAgentCod)
{
    // The first place is used twice, setting both flags to Y. The agent's id is checked like a
    // contact's, so an empty destination throws instead of leaving the contact with no agent.
    // There is no failure message, so pFailure is null and must be tested before use.
    return {QStringLiteral("update tovi_vcrm_cliente_conf set active = %1,xfer_act = %1,xfer_datahora = NOW(),"
                           "xfer_atribuido_por = %2,tovi_work_colaborador_conf_id = %3 where id = %4;")
                .arg(SqlQuote::text(QStringLiteral("Y")), SqlQuote::text(MyLoginConf.sAgenteCod),
                     ContactID(sDestAgentCod.trimmed()), ContactID(sContactID)),
            nullptr};
}

} // namespace ContactEditStatements
