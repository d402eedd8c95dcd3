/*
 * Gives a grid's cells and headers an 8-point font, skipping grids that already carry this sheet.
 */
#include "ui/shell/layout/HistoryGridType.h"

#include <QTableWidget>

namespace HistoryGridType {

void Apply(QTableWidget &grid)
{
    static const QString sSheet = QStringLiteral("QTableWidget, QHeaderView::section { font-size: 8pt; }");
    if (grid.styleSheet() != sSheet)
        grid.setStyleSheet(sSheet);
}

} // namespace HistoryGridType
