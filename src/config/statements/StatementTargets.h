#pragma once

#include "config/statements/StatementLog.h"
#include "core/records/ConfigLists.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// Where a list read puts its rows: a count and a table of texts.
enum class ListLayout {
    ColumnRow, // [column, row]
    RowColumn, // [row, column]
};

// One column of a list: read from the result by its alias, or derived from
// the cells already copied to the same row (in column order). With
// sSourceAlias, derive gets instead the one value of that result column, which
// the list itself need not keep. A secret prints as "protected" in the value
// dump; convert turns the text read into the cell's text (an exception there
// ends the read with -99).
struct ListColumn {
    QString sAlias;
    std::function<QString(const QStringList &vRowCells)> derive = {};
    bool bSecret = false;
    std::function<QString(const QString &sValue)> convert = {};
    QString sSourceAlias = {};
    // The name the value dump gives the cell when it is not the alias.
    QString sDumpName = {};
};

// Columns all read by their aliases, in column order.
std::vector<ListColumn> ListColumns(const QStringList &vAliases);

// The platform stores the special characters of its names and texts as
// numeric entities: a column held as the agent reads it.
ListColumn UnescapedColumn(const QString &sAlias);

// ListColumns, those named in vUnescaped held as the agent reads them.
std::vector<ListColumn> ListColumns(const QStringList &vAliases, const QStringList &vUnescaped);

struct ListTarget {
    QString sGlobalName; // e.g. "MyUsersConf", as the dump names it
    QString sTableName;  // e.g. "vUsers"
    std::vector<ListColumn> vColumns;
    ListLayout tLayout = ListLayout::ColumnRow;
    int *pnCount = nullptr;
    TBidimensionalStringArray *pvTable = nullptr;
    // A read without rows leaves the columns in place ([column, row] lists only).
    bool bKeepColumnsWhenEmpty = false;
    // A list whose dump has a form of its own: the entries of each dump line
    // (what goes between "Containers and Values Received(" and ")"), built
    // from the table once it is filled, in place of one entry per cell.
    std::function<QStringList()> dumps = {};
    // The dump writes column indexes with at least this many digits ("[07, 0]").
    int nColumnDigits = 1;
};

// A one-row target: copies the first row of the result into the record and
// writes the dump entries (what goes between "Containers and Values Received("
// and ")").
struct RecordTarget {
    std::function<void(const QSqlQuery &row)> copy;
    std::function<QString()> dump;
};

// Index of a result column by name; a statement that lacks it is a programming error.
int ResultColumn(const QSqlRecord &columns, const QString &sName);
int ResultColumn(const QSqlQuery &row, const QString &sName);
// The text of a result column of the current row, as DatabaseText gives it.
QString ResultText(const QSqlQuery &row, const char *sName);

// A record that is a fixed array of texts, each index filled by the column of its name.
template <std::size_t N>
RecordTarget FixedRowTarget(const QString &sGlobalName, std::array<QString, N> &vRecord,
                            const std::array<const char *, N> &vColumns)
{
    RecordTarget target;
    target.copy = [&vRecord, vColumns](const QSqlQuery &row) {
        for (std::size_t n = 0; n < N; ++n)
            vRecord[n] = DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(vColumns[n]))));
    };
    target.dump = [sGlobalName, &vRecord, vColumns] {
        QString sDump = QString::fromLatin1(sDumpLineBreak);
        for (std::size_t n = 0; n < N; ++n)
            sDump += sGlobalName + QLatin1Char('[') + QString::number(n) + QLatin1Char(']') +
                     QString::fromLatin1(vColumns[n]) + QStringLiteral("::") + vRecord[n] +
                     QString::fromLatin1(sDumpLineBreak);
        return sDump;
    };
    return target;
}
