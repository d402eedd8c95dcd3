#pragma once

#include "core/records/ConfigLists.h"

#include <QStringList>

// Row nRow of a [column, row] table.
inline QStringList RowOf(const TBidimensionalStringArray &vTable, qsizetype nRow)
{
    QStringList vRow;
    for (const QStringList &vColumn : vTable)
        vRow.append(vColumn.value(nRow));
    return vRow;
}
