/*
 * Gives rows with long texts the height of their wrapped text, in two ways. Wrap and WrapInSteps
 * look at the texts handed in and resize just the rows that need it; Install instead sets a
 * delegate that works out the height cell by cell, which Fit applies to the whole grid.
 * WrapInSteps keeps its unfinished work in a named timer owned by the grid.
 */
#include "ui/shell/layout/LongTextRows.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int nLongTextLength = 48;
constexpr int nLongTextRowHeight = 24;
constexpr int nLongTextMargin = 6;
constexpr int nWrapFirstRows = 25;
constexpr int nWrapRowsPerStep = 25;
const QString sWrapStepsName = QStringLiteral("LongTextRowsSteps");

class LongTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString sText = index.data(Qt::DisplayRole).toString();
        const auto *grid = qobject_cast<const QTableView *>(parent());
        // The grid adds its line under each row.
        const int nOneLine = nLongTextRowHeight - (grid && grid->showGrid() ? 1 : 0);
        const QSize shortHint(QStyledItemDelegate::sizeHint(option, index).width(), nOneLine);
        if (sText.size() < nLongTextLength)
            return shortHint;
        // A column of 200 wraps at 194; text 39 high then asks for 39 + 6 = 45, while a lower one
        // never goes under one line.
        const int nWidth = grid ? grid->columnWidth(index.column()) - nLongTextMargin : option.rect.width();
        const QRect wrapped = option.fontMetrics.boundingRect(QRect(0, 0, std::max(1, nWidth), 100000),
                                                              Qt::TextWordWrap, sText);
        return {shortHint.width(), std::max(nOneLine, wrapped.height() + nLongTextMargin)};
    }
};

} // namespace

namespace LongTextRows {

void Wrap(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow)
{
    grid.setWordWrap(true);
    for (int r = 0; r < vRows.size() && nFirstRow + r < grid.rowCount(); ++r)
        for (const QString &sCell : vRows[r])
            if (sCell.size() >= nLongTextLength) {
                // One long cell is enough, as this call measures the whole row.
                grid.resizeRowToContents(nFirstRow + r);
                break;
            }
}

void WrapInSteps(QTableWidget &grid, const QList<QStringList> &vRows, int nFirstRow)
{
    // Deleting the earlier timer drops its pending steps, which would otherwise size rows by the
    // old texts.
    qDeleteAll(grid.findChildren<QTimer *>(sWrapStepsName, Qt::FindDirectChildrenOnly));
    int nDone = std::min(static_cast<int>(vRows.size()), nWrapFirstRows);
    Wrap(grid, vRows.mid(0, nDone), nFirstRow);
    if (nDone >= vRows.size())
        return;
    auto *step = new QTimer(&grid);
    step->setObjectName(sWrapStepsName);
    step->setInterval(0);
    // The rows are copied into the lambda, and the timer dies with the grid it refers to. For 60
    // rows, 25 are done at once, then 25 and 10 in two turns.
    QObject::connect(step, &QTimer::timeout, step, [&grid, step, vRows, nFirstRow, nDone]() mutable {
        Wrap(grid, vRows.mid(nDone, nWrapRowsPerStep), nFirstRow + nDone);
        nDone += nWrapRowsPerStep;
        if (nDone >= vRows.size()) {
            step->stop();
            step->deleteLater();
        }
    });
    step->start();
}

void Install(QTableWidget &grid)
{
    grid.setWordWrap(true);
    // The grid must be the parent: sizeHint reads the column width through it, and setItemDelegate
    // does not take ownership.
    grid.setItemDelegate(new LongTextDelegate(&grid));
    // A column made narrower or wider wraps its long texts again.
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, [&grid] { Fit(grid); });
}

void Fit(QTableWidget &grid)
{
    grid.resizeRowsToContents();
}

} // namespace LongTextRows
