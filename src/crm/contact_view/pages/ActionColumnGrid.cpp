/*
 * Turns one column of a table into a column of clickable-looking pictures and keeps the current
 * cell parked away from it. Install sets a delegate that paints the picture over each data row and
 * an event filter that changes the mouse pointer. OnAction is the single rule for which cells
 * count, used by the painting and open to click handlers. Row 0 is treated as the header and data
 * starts at row 1.
 */
#include "crm/contact_view/pages/ActionColumnGrid.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

class ActionPictureDelegate : public QStyledItemDelegate
{
public:
    ActionPictureDelegate(QObject *parent, int nActionColumn, QPixmap action, std::function<int()> nDataRows)
        : QStyledItemDelegate(parent), nColumn(nActionColumn), picture(std::move(action)), nRows(std::move(nDataRows))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The picture at its own size, centred in the cell: stretched to a
        // cell of another shape it would read as a flattened pill.
        if (ActionColumnGrid::OnAction(index.row(), index.column(), nColumn, nRows())) {
            // The size in logical pixels: a 48-pixel picture with a device ratio of 2 takes 24, so
            // it is not drawn twice too large.
            const QSize size = picture.deviceIndependentSize().toSize();
            QRect target(QPoint(), size);
            target.moveCenter(option.rect.center());
            painter->save();
            // Keeps a picture larger than its cell from spilling into the neighbours.
            painter->setClipRect(option.rect);
            painter->drawPixmap(target, picture);
            painter->restore();
        }
    }

private:
    int nColumn;
    QPixmap picture;
    std::function<int()> nRows;
};

// The hand over the action column, the default pointer elsewhere.
class ActionPointer : public QObject
{
public:
    ActionPointer(QTableWidget &table, int nActionColumn) : QObject(&table), grid(table), nColumn(nActionColumn) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = grid.indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            grid.viewport()->setCursor(index.isValid() && index.column() == nColumn ? Qt::PointingHandCursor
                                                                                    : Qt::ArrowCursor);
        }
        // The event is only observed; the table still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget &grid;
    int nColumn;
};

} // namespace

namespace ActionColumnGrid {

// The row count is passed as a function and asked at each painting, so rows can come and go
// without installing again; whatever it reads must outlive the grid. Delegate and filter are
// children of the grid and go with it.
void Install(QTableWidget &grid, int nColumn, const QPixmap &picture, std::function<int()> nRows)
{
    grid.setItemDelegate(new ActionPictureDelegate(&grid, nColumn, picture, std::move(nRows)));
    // Without tracking, moves arrive only while a button is held and the pointer would not change
    // on hover.
    grid.setMouseTracking(true);
    grid.viewport()->installEventFilter(new ActionPointer(grid, nColumn));
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    QObject::connect(&grid, &QTableWidget::currentCellChanged, &grid, [&grid](int nRow, int nCurrentColumn) {
        if ((nRow != 1 || nCurrentColumn != 0) && grid.rowCount() > 1 && grid.columnCount() > 0) {
            // Setting the cell would signal the change again and re-enter this handler.
            const QSignalBlocker blocker(grid);
            grid.setCurrentCell(1, 0);
        }
    });
}

bool OnAction(int nRow, int nColumn, int nActionColumn, int nRows)
{
    // With nRows 3, rows 1 to 3 match; with 0, none do.
    return nColumn == nActionColumn && nRow >= 1 && nRow <= nRows;
}

} // namespace ActionColumnGrid
