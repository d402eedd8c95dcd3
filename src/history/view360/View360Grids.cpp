#include "history/view360/View360Grids.h"

#include "history/view360/View360Columns.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace View360Grids {

void ShowRows(QTableWidget &grid, T360ViewHistoryServicesModuleType_OPT tChannel,
              const TGeneric360ViewHistoryServices &list)
{
    const QList<View360Columns::TColumn> vColumns = View360Columns::Grid(tChannel);
    const int nRows = std::clamp(list.nTotal, 0, static_cast<int>(list.vServices.size()));
    grid.clear();
    grid.setUpdatesEnabled(false);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.horizontalHeader()->show();
    grid.horizontalHeader()->setStretchLastSection(false);
    grid.setColumnCount(static_cast<int>(vColumns.size()));
    // At least one row under the header, empty when there is nothing to show.
    grid.setRowCount(std::max(nRows, 1));
    QStringList vCaptions;
    for (int c = 0; c < vColumns.size(); ++c) {
        vCaptions.append(View360Columns::Caption(vColumns[c]));
        grid.setColumnWidth(c, vColumns[c].nWidth);
    }
    grid.setHorizontalHeaderLabels(vCaptions);
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < vColumns.size(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(View360Columns::GridValue(list.vServices[r], vColumns[c])));
    grid.setEnabled(true);
    grid.setUpdatesEnabled(true);
}

void ShowText(QTableWidget &grid, const QString &sText)
{
    grid.clear();
    grid.horizontalHeader()->hide();
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setColumnCount(1);
    grid.setRowCount(1);
    grid.setColumnWidth(0, std::max(0, grid.width() - 4));
    grid.setItem(0, 0, new QTableWidgetItem(sText));
    grid.setEnabled(false);
}

} // namespace View360Grids
