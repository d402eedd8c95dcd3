/*
 * Lays out a history page made of one list and gives it the shared behaviour: the count, the
 * waiting and empty states, and dialling from a phone column. For the links the order matters.
 * DialFromColumn sets nLinkColumn, which the press handler, the cursor, the header filter and
 * DrawLinks go by, so it comes first, and the grid must be filled before DrawLinks.
 */
#include "history/pages/ListHistoryPage.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/util/ListDial.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

ListHistoryPage::ListHistoryPage(QWidget &tab, const QString &sStem) : QWidget(&tab)
{
    setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Main"));
    auto *pageLayout = new QVBoxLayout(&tab);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("MainInfo"));
    total = HistoryPageParts::CounterHeader(header, sStem);
    layout->addWidget(header);

    // The list's panel stands 17 inside the page under the header.
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Body"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(17, 17, 17, 17);
    bodyLayout->setSpacing(0);
    auto *panel = new QWidget(body);
    panel->setObjectName(QStringLiteral("pnl") + sStem);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    grid = HistoryPageParts::Grid(panel, QStringLiteral("grd") + sStem);
    panelLayout->addWidget(grid);
    bodyLayout->addWidget(panel, 1);
    layout->addWidget(body, 1);
}

void ListHistoryPage::ShowTotal(int nShown)
{
    total->setText(QString::number(nShown));
}

void ListHistoryPage::ShowWaiting()
{
    ShowWaiting(Tr(untHistoryTexts::WAITING));
}

void ListHistoryPage::ShowWaiting(const QString &sWaiting)
{
    HistoryGrid::ShowWaiting(*grid, sWaiting);
    // A placeholder and not a count; it stands until ShowTotal writes the number of rows.
    total->setText(QStringLiteral("000"));
}

void ListHistoryPage::ShowNoRead()
{
    HistoryGrid::ShowNoRead(*grid);
}

void ListHistoryPage::DialFromColumn(int nColumn, const QString &sHandler, TCellDial dial,
                                     std::function<int()> nDialRows)
{
    // Call this once per page: each call connects the handlers again, and a second one would dial
    // twice for one press.
    nLinkColumn = nColumn;
    // Without tracking, cellEntered would come only while a mouse button is held down.
    grid->setMouseTracking(true);
    if (!dial)
        dial = [](const QString &sSender, const QString &sCell) { return ListDial::Dial(sSender, sCell, MODULE_HISTORY); };
    connect(grid, &QTableWidget::cellPressed, this, [this, sHandler, dial, nDialRows](int nRow, int nClicked) {
        const QString sSender = QStringLiteral("TfrmPrincipal.") + sHandler;
        guarded(sSender, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
            const QTableWidgetItem *cell = grid->item(nRow, nClicked);
            // nDialRows is asked at the press and not when connecting, so the limit follows the
            // rows then shown: with 3, rows 0 to 2 can dial and row 3 cannot. When it is not
            // given, no row is ruled out by its position.
            if (nClicked != nLinkColumn || !cell || !grid->isEnabled() || cell->text().trimmed().isEmpty() ||
                (nDialRows && nRow >= nDialRows()))
                return false;
            return dial(sSender, cell->text());
        });
    });
    connect(grid, &QTableWidget::cellEntered, this, [this](int, int nEntered) {
        grid->viewport()->setCursor(nEntered == nLinkColumn ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

void ListHistoryPage::HandOverLinkHeader()
{
    QHeaderView *header = grid->horizontalHeader();
    header->setMouseTracking(true);
    // Mouse moves arrive at the header's viewport, so the tracking and the filter are needed
    // there.
    header->viewport()->setMouseTracking(true);
    header->viewport()->installEventFilter(this);
}

bool ListHistoryPage::eventFilter(QObject *watched, QEvent *event)
{
    QHeaderView *header = grid->horizontalHeader();
    if (watched == header->viewport() && event->type() == QEvent::MouseMove) {
        const int nColumn = header->logicalIndexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        header->viewport()->setCursor(nColumn == nLinkColumn ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // The move is passed on after the cursor is set, so the header still handles it.
    return QWidget::eventFilter(watched, event);
}

void ListHistoryPage::DrawLinks(int nRows)
{
    for (int r = 0; r < nRows; ++r) {
        // The first nRows rows must already hold an item in this column, since its font is read
        // and kept but for the underline.
        QTableWidgetItem *cell = grid->item(r, nLinkColumn);
        QFont font = cell->font();
        font.setUnderline(true);
        cell->setFont(font);
        cell->setForeground(Qt::blue);
    }
}

void ListHistoryPage::WrapLongRows(const QList<QStringList> &vCells, int nRows)
{
    LongTextRows::Wrap(*grid, vCells.mid(0, nRows));
}
