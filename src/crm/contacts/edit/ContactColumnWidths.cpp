/*
 * Limits the text boxes of a contact view to the lengths the database reports for their columns.
 * ReadOnce fills a map shared by all views, and Bound looks up each box in it by table and column.
 * ReadOnce therefore has to come before Bound; with an empty map, Bound changes nothing.
 */
#include "crm/contacts/edit/ContactColumnWidths.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/db/DatabaseWaitLimit.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactEditValues.h"

#include <QHash>
#include <QLineEdit>

namespace {

using namespace ContactEditValues;

// "table.column" to its width in characters.
QHash<QString, int> widths;

// The look-up is case-sensitive, so the names reported by the database must be spelled as the text
// boxes spell them.
QString Key(const QString &sTable, const QString &sColumn)
{
    return sTable + QLatin1Char('.') + sColumn;
}

void Read()
{
    TBidimensionalStringArray vRows;
    int nRows = 0;
    const QStringList vColumns{QStringLiteral("tabela"), QStringLiteral("coluna"), QStringLiteral("largura")};
    const ListTarget target{QStringLiteral("ContactColumnWidths"), QStringLiteral("vWidths"), ListColumns(vColumns),
                            ListLayout::RowColumn, &nRows, &vRows};
    const int nCode = ReadList({QStringLiteral("GetContactColumnWidths"),
                                [] { return THelperSQL::SetSQLGetContactColumnWidths(); }, TARGET_DATABASE_SLAVE},
                               target);
    // The map stays empty on a failure, and that emptiness is what makes ReadOnce try again.
    if (nCode != 0)
        return;
    // toInt gives 0 for a length beyond the int range, such as the 4294967295 MySQL reports for a
    // longtext, so such a column is left without a limit.
    for (const QStringList &vRow : vRows)
        if (vRow.value(2).toInt() > 0)
            widths.insert(Key(vRow.value(0), vRow.value(1)), vRow.value(2).toInt());
}

} // namespace

namespace THelperSQL {

QString SetSQLGetContactColumnWidths()
{
    return BuildStatement(QStringLiteral("SetSQLGetContactColumnWidths"), {}, [] {
        QStringList vTables;
        for (const QString &sTable : {sMainTable, sPhoneTable, sInternetTable, sAddressTable})
            vTables << SqlQuote::text(sTable);
        // SQL Server describes only the connection's own database; MySQL every schema.
        const QString sSchema =
            nDatabaseType == DATABASE_TYPE_MSSQL ? QString() : QStringLiteral(" and table_schema = database()");
        return QStringLiteral("select table_name as tabela, column_name as coluna, character_maximum_length as largura "
                              "from information_schema.columns where table_name in (") +
               vTables.join(QStringLiteral(", ")) + QStringLiteral(") and character_maximum_length > 0") + sSchema +
               QLatin1Char(';');
    });
}

} // namespace THelperSQL

namespace ContactColumnWidths {

void ReadOnce()
{
    if (!widths.isEmpty())
        return;
    // One attempt on the thread the agent works on; the next view tries again.
    const DatabaseWaitLimit limit(0);
    Read();
}

void Bound(TContactsViewDynamic &c)
{
    // value() returns 0 for a key that is not in the map, and a box without a known width keeps
    // the limit it has.
    for (const TContactTextBox &box : TextBoxes(c))
        if (const int nWidth = widths.value(Key(box.sTable, box.sColumn)); nWidth > 0)
            box.edit->setMaxLength(nWidth);
}

} // namespace ContactColumnWidths
