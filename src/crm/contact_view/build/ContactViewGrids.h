#pragma once

#include <QList>
#include <QStringList>

#include <vector>

class QTableWidget;

namespace ContactViewGrids {

// The grid's column titles in bold, in its header, which stays in view while
// the rows scroll, and on its hidden row 0, so that data row k is row k + 1.
void Titles(QTableWidget &grid, const QStringList &vTitles);

// Rebuilds a side page's grid: the titles (Titles), one row of cells a data
// row from row 1 and at least one data row. A fixed column is at least as
// wide as its title; the column of width -1 takes the grid's width less the
// others and 25.
void Fill(QTableWidget &grid, const QStringList &vTitles, const std::vector<int> &vWidths,
          const QList<QStringList> &vRows);

// The grid build of a side page, TValidateCRM.<sName>: fills the grid and,
// unless bSelectFirst is false, makes row 1, column 0 current; with
// bUpdateImgEditOnly it only draws its pictures again. False after a logged
// failure.
bool Build(const QString &sName, QTableWidget *grid, const QStringList &vTitles, const std::vector<int> &vWidths,
           const QList<QStringList> &vRows, bool bUpdateImgEditOnly, bool bSelectFirst = true);

} // namespace ContactViewGrids
