#include "ui/shell/layout/LongTextRows.h"

#include <QTableWidget>

namespace LongTextRows {

void Wrap(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow)
{
    constexpr int nLongText = 48;
    grid.setWordWrap(true);
    for (int r = 0; r < vRows.size() && nFirstRow + r < grid.rowCount(); ++r)
        for (const QString &sCell : vRows[r])
            if (sCell.size() >= nLongText) {
                grid.resizeRowToContents(nFirstRow + r);
                break;
            }
}

} // namespace LongTextRows
