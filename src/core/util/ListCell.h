#pragma once

#include "core/records/ConfigLists.h"

#include <stdexcept>
#include <string>

// One cell of a configuration list by its two indexes, in the order the list
// is indexed in; a cell the list does not have leaves as std::out_of_range,
// which the reading routine's guard logs.
inline const QString &ListCell(const TBidimensionalStringArray &vTable, qsizetype nFirst, qsizetype nSecond)
{
    if (nFirst < 0 || nFirst >= vTable.size() || nSecond < 0 || nSecond >= vTable.at(nFirst).size())
        throw std::out_of_range("cell [" + std::to_string(nFirst) + ", " + std::to_string(nSecond) +
                                "] is out of range");
    return vTable.at(nFirst).at(nSecond);
}
