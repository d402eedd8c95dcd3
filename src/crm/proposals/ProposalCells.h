#pragma once

// Reading the proposals' configuration tables and typed numbers.

#include "core/records/ConfigLists.h"
#include "core/util/Util.h"

#include <QString>

// The cell of a column-major table, empty outside it.
inline QString Cell(const TBidimensionalStringArray &vTable, qsizetype nColumn, qsizetype nRow)
{
    return vTable.value(nColumn).value(nRow);
}

inline bool Switch(const TBidimensionalStringArray &vTable, qsizetype nColumn, qsizetype nRow)
{
    return TUtil::StrToBoolEx(Cell(vTable, nColumn, nRow));
}

inline int IntegerOr(const QString &sText, int nDefault)
{
    bool bOk = false;
    const int n = sText.toInt(&bOk);
    return bOk ? n : nDefault;
}

// As IntegerOr, for typed text that may carry spaces around the number.
inline int TrimmedIntegerOr(const QString &sText, int nDefault)
{
    return IntegerOr(sText.trimmed(), nDefault);
}
