/*
 * Sizes table rows to their texts: the delegate hints one line for a text under 48 characters and
 * the wrapped height for a longer one, and Fit has the grid collect those hints. A column resize
 * runs Fit again by itself; filling the list does not, so the caller runs it afterwards.
 */
#include "telephony/customer/LongTextRows.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int nLongText = 48;
constexpr int nRowHeight = 24;
constexpr int nTextMargin = 6;

class LongTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString sText = index.data(Qt::DisplayRole).toString();
        const auto *grid = qobject_cast<const QTableView *>(parent());
        // The grid adds its line under each row.
        const int nOneLine = nRowHeight - (grid && grid->showGrid() ? 1 : 0);
        const QSize shortHint(QStyledItemDelegate::sizeHint(option, index).width(), nOneLine);
        if (sText.size() < nLongText)
            return shortHint;
        const int nWidth = grid ? grid->columnWidth(index.column()) - nTextMargin : option.rect.width();
        // The height of 100000 is just a bound that no text reaches. A 4 pixel column would give a
        // width of -2, hence the minimum of 1.
        const QRect wrapped = option.fontMetrics.boundingRect(QRect(0, 0, std::max(1, nWidth), 100000),
                                                              Qt::TextWordWrap, sText);
        return {shortHint.width(), std::max(nOneLine, wrapped.height() + nTextMargin)};
    }
};

} // namespace

namespace LongTextRows {

void Install(QTableWidget &grid)
{
    grid.setWordWrap(true);
    // A view does not own its delegate: the parent frees it and also gives sizeHint the grid to
    // measure.
    grid.setItemDelegate(new LongTextDelegate(&grid));
    // A column made narrower or wider wraps its long texts again.
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, [&grid] { Fit(grid); });
}

void Fit(QTableWidget &grid)
{
    grid.resizeRowsToContents();
}

} // namespace LongTextRows
