#pragma once

#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "crm/contacts/records/ContactLinkRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The reads of a contact's related records: rows of texts by column name
// into a record of at most 1000 rows.
namespace RelatedRows {

// An id as ten digits with leading zeros.
inline QString TenDigits(const QString &sId)
{
    return QStringLiteral("%1").arg(sId.trimmed().toLongLong(), 10, 10, QLatin1Char('0'));
}

// Runs the read and appends its first 1000 rows, the columns in order; the
// executor's code (the record is left as it was unless 0).
template <std::size_t N>
int Read(const StatementRun &run, const QString &sGlobalName, const QString &sTableName,
         std::vector<ListColumn> vColumns, std::vector<std::array<QString, N>> &vRecord)
{
    int nCount = 0;
    QList<QStringList> vRows;
    const ListTarget target{sGlobalName, sTableName, std::move(vColumns), ListLayout::RowColumn, &nCount, &vRows};
    const int nCode = ReadList(run, target);
    if (nCode != 0)
        return nCode;
    for (int r = 0; r < std::min<int>(static_cast<int>(vRows.size()), nMaxRelatedRows); ++r) {
        std::array<QString, N> row;
        for (std::size_t c = 0; c < N; ++c)
            row[c] = vRows[r].value(static_cast<int>(c));
        vRecord.push_back(row);
    }
    return 0;
}

template <std::size_t N>
int Read(const StatementRun &run, const QString &sGlobalName, const QString &sTableName, const QStringList &vColumns,
         std::vector<std::array<QString, N>> &vRecord)
{
    return Read(run, sGlobalName, sTableName, ListColumns(vColumns), vRecord);
}

} // namespace RelatedRows
