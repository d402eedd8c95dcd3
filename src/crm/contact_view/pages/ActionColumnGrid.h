#pragma once

#include <QPixmap>

#include <functional>

class QTableWidget;

// A grid of a contact view whose data rows end in an action picture: the
// picture is drawn into that column of every data row, the pointer turns to
// a hand over the column, and only the first cell of row 1 may be current.
namespace ActionColumnGrid {

// nRows tells how many data rows (from row 1) hold a record now.
void Install(QTableWidget &grid, int nColumn, const QPixmap &picture, std::function<int()> nRows);

// Whether a press at (nRow, nColumn) falls on the action of a data row.
bool OnAction(int nRow, int nColumn, int nActionColumn, int nRows);

} // namespace ActionColumnGrid
