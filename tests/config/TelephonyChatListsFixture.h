#pragma once

#include "ConfigFixture.h"
#include "TableRow.h"

#include "core/records/ConfigLists.h"

#include <QString>
#include <QStringList>

// The configuration fixture with the target, extension, profile, campaign,
// mailing and chat-engine lists emptied as well.
class TelephonyChatListsFixture : public ConfigFixture
{
protected:
    void SetUp() override;

    // Inserts rows of the test's own into the table and removes them when the
    // test ends. Every row carries an id of the test's block: "{n}" in the
    // text stands for Id(n).
    void AddRows(const QString &sTable, const QString &sColumnsAndValues);
};


// The row of a [column, row] table whose key column holds the key; empty when none does.
QStringList RowWhere(const TBidimensionalStringArray &vTable, int nKeyColumn, const QString &sKey);

// Column n of a [row, column] table.
QStringList ColumnOf(const TBidimensionalStringArray &vTable, qsizetype nColumn);
