#include "ui/shell/layout/GridColumnFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace GridColumnFit {

void WidenToTexts(QTableWidget &grid, int nColumn, int nStretchColumn, int nStretchLeast)
{
    // The cell's text margins on both sides and the grid line.
    const int nMargins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    int nNeeded = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (const QTableWidgetItem *item = grid.item(r, nColumn)) {
            const QVariant font = item->data(Qt::FontRole);
            // The cell lays its text out at fractional widths: a width rounded down wraps its last word.
            const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : grid.font());
            nNeeded = std::max(nNeeded, static_cast<int>(std::ceil(metrics.horizontalAdvance(item->text()))) + nMargins);
        }
    const int nStretch = grid.columnWidth(nStretchColumn);
    const int nMore = std::min(nNeeded - grid.columnWidth(nColumn), nStretch - nStretchLeast);
    if (nMore <= 0)
        return;
    grid.setColumnWidth(nColumn, grid.columnWidth(nColumn) + nMore);
    grid.setColumnWidth(nStretchColumn, nStretch - nMore);
}

} // namespace GridColumnFit
