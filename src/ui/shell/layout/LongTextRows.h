#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// The history grids' rule for long texts: a row holding a cell of 48
// characters or more shows its texts word-wrapped and grows to their height.
namespace LongTextRows {

// Row r of vRows is the grid's row nFirstRow + r.
void Wrap(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow = 0);

} // namespace LongTextRows
