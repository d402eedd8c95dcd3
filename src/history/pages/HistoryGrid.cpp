#include "history/pages/HistoryGrid.h"

#include "core/util/Util.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

// The room a header section leaves around its title.
constexpr int nTitlePadding = 16;

} // namespace

namespace HistoryGrid {

int Fill(QTableWidget &grid, const QList<THistoryColumn> &vColumns, const QList<QStringList> &vCells)
{
    grid.setUpdatesEnabled(false);
    grid.clear();
    grid.horizontalHeader()->show();
    grid.setColumnCount(static_cast<int>(vColumns.size()));
    // Rows of a new result start at the default height: a row the last
    // result raised for a long text does not pass its height on.
    grid.setRowCount(0);
    grid.setRowCount(std::max<int>(static_cast<int>(vCells.size()), 1));
    QStringList vTitles;
    for (const THistoryColumn &column : vColumns)
        vTitles.append(column.sTitle);
    // The stretch column takes what the others leave, also on a page not
    // laid out yet (a hidden page's grid has no width of its own).
    QHeaderView &header = *grid.horizontalHeader();
    for (int c = 0; c < vColumns.size(); ++c) {
        const bool bStretch = vColumns[c].nWidth <= 0;
        header.setSectionResizeMode(c, bStretch ? QHeaderView::Stretch : QHeaderView::Interactive);
        // A fixed column is at least as wide as its title ("Extension" in 50 pixels).
        if (!bStretch)
            grid.setColumnWidth(c, std::max(vColumns[c].nWidth,
                                            header.fontMetrics().horizontalAdvance(vColumns[c].sTitle) + nTitlePadding));
    }
    grid.setHorizontalHeaderLabels(vTitles);
    for (int r = 0; r < vCells.size(); ++r)
        for (int c = 0; c < vColumns.size(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(vCells[r].value(c)));
    grid.setEnabled(true);
    grid.setUpdatesEnabled(true);
    return static_cast<int>(vCells.size());
}

void ShowWaiting(QTableWidget &grid, const QString &sWaiting)
{
    grid.clear();
    grid.horizontalHeader()->hide();
    grid.setColumnCount(1);
    grid.setRowCount(1);
    // The one column spans the grid as it is shown: a grid on a page not on
    // view has no width of its own yet, and would keep a cut column.
    grid.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid.setItem(0, 0, new QTableWidgetItem(sWaiting));
    grid.setEnabled(false);
}

void ShowNoRead(QTableWidget &grid)
{
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setEnabled(true);
}

QString Duration(const QString &sSeconds)
{
    bool bInteger = false;
    const qint64 nSeconds = sSeconds.trimmed().toLongLong(&bInteger);
    return bInteger ? TUtil::SecondsToHMS(nSeconds) : sSeconds;
}

qint64 SumSeconds(const QList<QStringList> &vRows, int nColumn)
{
    qint64 nSum = 0;
    for (const QStringList &vRow : vRows) {
        bool bInteger = false;
        const qint64 nSeconds = vRow.value(nColumn).trimmed().toLongLong(&bInteger);
        if (bInteger)
            nSum += nSeconds;
    }
    return nSum;
}

} // namespace HistoryGrid
