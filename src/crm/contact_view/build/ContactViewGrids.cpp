#include "crm/contact_view/build/ContactViewGrids.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QHeaderView>
#include <QTableWidget>

#include <numeric>

namespace ContactViewGrids {

void Fill(QTableWidget &grid, const QStringList &vTitles, const std::vector<int> &vWidths,
          const QList<QStringList> &vRows)
{
    const int nColumns = static_cast<int>(vTitles.size());
    grid.horizontalHeader()->hide();
    grid.clearContents();
    grid.setColumnCount(nColumns);
    grid.setRowCount(std::max(static_cast<int>(vRows.size()) + 1, 2));
    const int nFixed = std::accumulate(vWidths.begin(), vWidths.end(), 0, [](int n, int w) { return w > 0 ? n + w : n; });
    for (int k = 0; k < nColumns && k < static_cast<int>(vWidths.size()); ++k)
        grid.setColumnWidth(k, vWidths[static_cast<std::size_t>(k)] > 0 ? vWidths[static_cast<std::size_t>(k)]
                                                                       : std::max(grid.width() - nFixed - 25, 60));
    for (int k = 0; k < nColumns; ++k) {
        auto *title = new QTableWidgetItem(vTitles[k]);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        grid.setItem(0, k, title);
    }
    for (int r = 0; r < vRows.size(); ++r)
        for (int k = 0; k < nColumns; ++k)
            grid.setItem(r + 1, k, new QTableWidgetItem(vRows[r].value(k)));
    LongTextRows::WrapInSteps(grid, vRows, 1);
}

bool Build(const QString &sName, QTableWidget *grid, const QStringList &vTitles, const std::vector<int> &vWidths,
           const QList<QStringList> &vRows, bool bUpdateImgEditOnly, bool bSelectFirst)
{
    return guarded(QStringLiteral("TValidateCRM.") + sName, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        if (!grid)
            return true;
        if (bUpdateImgEditOnly) {
            grid->viewport()->update();
            return true;
        }
        Fill(*grid, vTitles, vWidths, vRows);
        if (bSelectFirst)
            grid->setCurrentCell(1, 0);
        return true;
    });
}

} // namespace ContactViewGrids
