#pragma once

#include "ConfigFixture.h"

#include "core/records/ConfigLists.h"

#include <QString>
#include <QStringList>

// The configuration fixture with the target, extension, profile, campaign,
// mailing and chat-engine lists emptied as well.
class TelephonyChatListsFixture : public ConfigFixture
{
protected:
    void SetUp() override;
};

// Row n of a [column, row] table.
QStringList RowOf(const TBidimensionalStringArray &vTable, qsizetype nRow);

// The row of a [column, row] table whose key column holds the key; empty when none does.
QStringList RowWhere(const TBidimensionalStringArray &vTable, int nKeyColumn, const QString &sKey);

// Column n of a [row, column] table.
QStringList ColumnOf(const TBidimensionalStringArray &vTable, qsizetype nColumn);
