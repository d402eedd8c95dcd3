/*
 * Fixes the widths of caption columns 0 and 2 and lets value columns 1 and 3 split the rest
 * equally. Align then measures the captions already placed, so it belongs after the grids are
 * filled.
 */
#include "platform/ui/controls/TwoColumnGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace TwoColumnGrid {

void SetUp(QGridLayout &grid)
{
    grid.setHorizontalSpacing(0);
    grid.setColumnMinimumWidth(0, nCaptionColumn);
    grid.setColumnMinimumWidth(2, nRightCaptionColumn);
    grid.setColumnStretch(1, 1);
    grid.setColumnStretch(3, 1);
}

QLabel *RightCaption(QLabel *label)
{
    label->setIndent(nRightCaptionIndent);
    return label;
}

void Align(const QList<QGridLayout *> &vGrids)
{
    // The set-up width is the floor: captions asking 120 and 160 give 160, while short captions or
    // none leave 137.
    int nWidth = nRightCaptionColumn;
    for (QGridLayout *grid : vGrids)
        for (int n = 0; n < grid->count(); ++n) {
            int nRow = 0;
            int nColumn = 0;
            int nRowSpan = 0;
            int nColumnSpan = 0;
            grid->getItemPosition(n, &nRow, &nColumn, &nRowSpan, &nColumnSpan);
            // Only what stands in the captions' column alone: a row spanning the grid is not a caption.
            QWidget *caption = grid->itemAt(n)->widget();
            if (nColumn != 2 || nColumnSpan != 1 || !caption)
                continue;
            // A widget not yet shown may lack its final font and style, which would make its size
            // hint wrong.
            caption->ensurePolished();
            nWidth = std::max(nWidth, caption->sizeHint().width());
        }
    for (QGridLayout *grid : vGrids)
        grid->setColumnMinimumWidth(2, nWidth);
}

} // namespace TwoColumnGrid
