/*
 * Joins a page's search area and its grid in one scroll area, so that the page scrolls as a whole.
 * Build rearranges the widgets once; from then on the row header's signals run FitHeight, which
 * sets the grid's minimum height to its full content and so leaves the vertical scrolling to the
 * outer box.
 */
#include "history/pages/GridScrollBox.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GridScrollBox {

namespace {

// The header, every row and the sideways scroll bar.
void FitHeight(QTableWidget &grid)
{
    const QHeaderView *header = grid.horizontalHeader();
    // With a frame of 1, a header of 24, a bar of 16 and three rows of 30 the height is 2 + 24 +
    // 16 + 90 = 132.
    int nHeight = 2 * grid.frameWidth() + (header->isHidden() ? 0 : header->sizeHint().height()) +
                  grid.horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < grid.rowCount(); ++r)
        nHeight += grid.rowHeight(r);
    grid.setMinimumHeight(nHeight);
}

} // namespace

QScrollArea *Build(QWidget &page, QWidget &above, QTableWidget &grid, const QString &sStem)
{
    // The cast is unchecked: the page must already have a QVBoxLayout, with the grid's parent
    // widget in it.
    auto *column = static_cast<QVBoxLayout *>(page.layout());
    QWidget *gridPanel = grid.parentWidget();
    column->removeWidget(gridPanel);

    auto *box = new QScrollArea(&page);
    box->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Scroll"));
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(box);
    content->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("ScrollContent"));
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(&above);
    auto *separator = new QWidget(content);
    separator->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("ViewSeparator"));
    // A white strip 10 high between the search and the grid.
    separator->setFixedHeight(10);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    stack->addWidget(separator);
    stack->addWidget(gridPanel, 1);
    box->setWidget(content);
    // The page's own background shows through.
    box->viewport()->setAutoFillBackground(false);
    // setWidget switches this fill on for its widget, so it has to be switched off after that
    // call.
    content->setAutoFillBackground(false);
    column->addWidget(box, 1);

    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // FitHeight reserves this bar's height at all times, so the bar stays on even when the columns
    // fit.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView *rows = grid.verticalHeader();
    QObject::connect(rows, &QHeaderView::sectionResized, &grid, [&grid] { FitHeight(grid); });
    QObject::connect(rows, &QHeaderView::sectionCountChanged, &grid, [&grid] { FitHeight(grid); });
    FitHeight(grid);
    return box;
}

} // namespace GridScrollBox
