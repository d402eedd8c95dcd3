/*
 * Builds the history and events tables, keeps their columns fitted to the width, and fills them
 * with rows given as texts. Both come from one shared builder and differ in their column count and
 * resize handler. Column 2 arrives as a stored value and is turned into text in the current
 * language just before filling. Captions and cells keep the language they were set in until these
 * functions are called again.
 */
#include "offline_messages/tab/preview/ConversationGrids.h"

#include "core/records/Variables.h"
#include "offline_messages/preview/MessageEvents.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "platform/ui/controls/ResizeWatch.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The page must not have a layout yet, as a widget accepts only one. The page owns both the layout
// and the grid.
QTableWidget *ReadOnlyGrid(QWidget &page, const QString &sName, int nColumns)
{
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(17, 17, 17, 17);
    auto *grid = new QTableWidget(0, nColumns, &page);
    grid->setObjectName(sName);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(0, 130);
    grid->setColumnWidth(1, 230);
    // Only with four columns is column 2 a fixed one; with three it is the last and is sized by
    // FitLastColumn.
    if (nColumns == 4)
        grid->setColumnWidth(2, 180);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(grid);
    return grid;
}

void FitLastColumn(QTableWidget &grid)
{
    // The last column takes what the others leave but a scroll bar's room.
    const int nLast = grid.columnCount() - 1;
    int nOthers = 0;
    for (int c = 0; c < nLast; ++c)
        nOthers += grid.columnWidth(c);
    // A history grid 700 wide leaves 700 - 360 - 25 = 315; a grid too narrow gives 0 rather than a
    // negative width.
    grid.setColumnWidth(nLast, std::max(0, grid.width() - nOthers - 25));
}

// Cells beyond a row's texts stay empty; with no rows one empty row shows under the header.
void Fill(QTableWidget &grid, const QList<QStringList> &vRows)
{
    // Dropping to no rows first deletes the old cells. Without it, an empty result would keep the
    // previous first row's texts in the row that remains.
    grid.setRowCount(0);
    grid.setRowCount(std::max(1, static_cast<int>(vRows.size())));
    for (int r = 0; r < vRows.size(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(vRows.at(r).value(c)));
}

} // namespace

namespace ConversationGrids {

QTableWidget *BuildHistory(QWidget &page, const QString &sName)
{
    QTableWidget *grid = ReadOnlyGrid(page, sName, 3);
    OnResized(grid->viewport(), [grid] { FitLastColumn(*grid); });
    return grid;
}

QTableWidget *BuildEvents(QWidget &page, const QString &sName, bool bAgentColumnFits)
{
    QTableWidget *grid = ReadOnlyGrid(page, sName, 4);
    OnResized(grid->viewport(), [grid, bAgentColumnFits] {
        // The agent column shares the room the date and event leave with the
        // data column, up to its own width.
        if (bAgentColumnFits)
            grid->setColumnWidth(1, std::max(0, EventsAgentColumnWidth(grid->viewport()->width(), grid->columnWidth(0),
                                                                        grid->columnWidth(2))));
        // Must follow the agent column's change, because it subtracts the widths the other columns
        // have by then.
        FitLastColumn(*grid);
    });
    return grid;
}

int EventsAgentColumnWidth(int nGridWidth, int nDateWidth, int nEventWidth)
{
    // With 130 and 180 taken, a width of 600 gives 145, and 770 or more gives the full 230. A
    // width below 310 can come out negative, so the caller raises it to 0.
    return std::min(230, static_cast<int>(std::nearbyint((nGridWidth - nDateWidth - nEventWidth) / 2.0)));
}

void SetCaptions(QTableWidget &history, QTableWidget &events)
{
    using namespace untOfflineMessageTexts;
    history.setHorizontalHeaderLabels({TextIn(EVENTS_DATE, nLanguage), TextIn(EVENTS_USER, nLanguage),
                                       TextIn(HISTORY_DIRECTION, nLanguage)});
    events.setHorizontalHeaderLabels({TextIn(EVENTS_DATE, nLanguage), TextIn(EVENTS_USER, nLanguage),
                                      TextIn(EVENTS_EVENT, nLanguage), TextIn(EVENTS_DATA, nLanguage)});
}

// The rows are taken by value, so translating them in place leaves the caller's list as it was. A
// row with fewer than three texts is passed on untranslated, since it has no element 2 to index.
void ShowHistory(QTableWidget &grid, QList<QStringList> vRows)
{
    for (QStringList &vRow : vRows)
        if (vRow.size() > 2)
            vRow[2] = OfflineMessageHistory::DirectionText(vRow.at(2), nLanguage);
    Fill(grid, vRows);
}

void ShowEvents(QTableWidget &grid, QList<QStringList> vRows)
{
    for (QStringList &vRow : vRows)
        if (vRow.size() > 2)
            vRow[2] = OfflineMessageEvents::EventText(vRow.at(2), nLanguage);
    Fill(grid, vRows);
}

} // namespace ConversationGrids
