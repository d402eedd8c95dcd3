#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// The history grids' rule for long texts: a row holding a cell of 48
// characters or more shows its texts word-wrapped and grows to their height;
// shorter texts keep one line.
namespace LongTextRows {

// Row r of vRows is the grid's row nFirstRow + r.
void Wrap(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow = 0);
// The same for a grid of many rows: the first screenful at once, then
// 25 rows a turn of the event loop, so that the window never waits for
// all of them. A later call for the grid takes the place of the rows still to
// wrap.
void WrapInSteps(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow = 0);

// For grids whose rows keep a height of 24: a delegate sizes each row by the
// rule, again whenever a column is resized.
void Install(QTableWidget &grid);
// The rows take their heights again once the list was filled.
void Fit(QTableWidget &grid);

} // namespace LongTextRows
