#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;

// One column of a history grid: its width (0: the grid's remaining width)
// and its title.
struct THistoryColumn {
    int nWidth = 0;
    QString sTitle;
};

// The grid rule the history pages share: titles in the header, one row per
// shown row and never fewer than one (empty) row, the remaining width to the
// stretch column; and the waiting state of a grid while its read runs.
namespace HistoryGrid {

// Fills the grid; answers the count of rows shown.
int Fill(QTableWidget &grid, const QList<THistoryColumn> &vColumns, const QList<QStringList> &vCells);
void ShowWaiting(QTableWidget &grid, const QString &sWaiting);
// The form's empty grid: no titles, no rows, as before any read.
void ShowNoRead(QTableWidget &grid);

// Whole seconds as hh:mm:ss; any other text as it came.
QString Duration(const QString &sSeconds);
// The sum of the texts that are whole seconds; the others add nothing.
qint64 SumSeconds(const QList<QStringList> &vRows, int nColumn);

} // namespace HistoryGrid
