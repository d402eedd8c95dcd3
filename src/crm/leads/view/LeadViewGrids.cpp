/*
 * Turns the stored notes and events of a lead into table rows. The Show functions drop leftover
 * spans, read the open lead's rows into the shared MyLeadsModule record, then pass that record to
 * the matching Fill function or lay a notice over the grid. Both Fill functions go through
 * FillGrid, which sets widths and row count and asks a callback for the cells of a row.
 */
#include "crm/leads/view/LeadViewGrids.h"

#include "crm/contacts/records/ContactEvents.h"
#include "core/util/time/StoredDateShown.h"
#include "core/records/Translate.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "ui/shell/layout/GridColumnFit.h"

#include <QTableWidget>

namespace {

void FillGrid(QTableWidget &grid, const std::vector<int> &vWidths, int nRows,
          const std::function<QStringList(int)> &row)
{
    // Only the cells go here; the title items over the columns stay.
    grid.clearContents();
    // With nothing to show, one empty row stands under the titles.
    grid.setRowCount(std::max(nRows, 1));
    int nFixed = 0;
    for (std::size_t c = 0; c < vWidths.size(); ++c) {
        grid.setColumnWidth(static_cast<int>(c), vWidths[c]);
        nFixed += vWidths[c];
    }
    // The column after the listed ones takes what is left, at least 100: a grid 800 wide with
    // widths 130 and 230 gives it 800 - 360 - 25 = 415.
    grid.setColumnWidth(static_cast<int>(vWidths.size()), std::max(grid.width() - nFixed - 25, 100));
    for (int r = 0; r < nRows; ++r) {
        const QStringList vCells = row(r);
        for (int c = 0; c < vCells.size(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(vCells[c]));
    }
}

// A failed read says so across the grid, in place of rows.
void ShowUnread(QTableWidget &grid, const TTextTriple &notice)
{
    grid.clearContents();
    grid.setRowCount(1);
    grid.setItem(0, 0, new QTableWidgetItem(Tr(notice)));
    grid.setSpan(0, 0, 1, grid.columnCount());
}

} // namespace

namespace LeadViewGrids {

void FillHistory(QTableWidget &grid, const TLeadsViewHistory &history)
{
    // The stored total and the rows held may differ; the smaller one keeps the callback inside the
    // vector.
    const int nRows = std::min(history.nTotalLeadHistory, static_cast<int>(history.vLeadHistoryValue.size()));
    FillGrid(grid, {130, 230}, nRows, [&history](int r) {
        const auto &v = history.vLeadHistoryValue[static_cast<std::size_t>(r)];
        // The cells are not in stored order: the third value stands before the second.
        return QStringList{StoredDateShown(v[0]), v[2], v[1]};
    });
}

void FillEvents(QTableWidget &grid, const TLeadsViewEvents &events)
{
    const int nRows = std::min(events.nTotalLeadEvents, static_cast<int>(events.vLeadEventsValue.size()));
    FillGrid(grid, {130, 230, 180}, nRows, [&events](int r) {
        const auto &v = events.vLeadEventsValue[static_cast<std::size_t>(r)];
        return QStringList{StoredDateShown(v[0]), v[3], ContactEvents::EventText(v[1]), v[2]};
    });
    GridColumnFit::WidenToTexts(grid, 2, 3);
}

void ShowHistory(QTableWidget &grid)
{
    // clearContents leaves spans alone, so the notice of an earlier failed read would still
    // stretch the first cell over the new first row.
    grid.clearSpans();
    if (LeadHistory::GetLeadHistory(MyLeadsModule.MyLeadsViewHistory, MyLeadsModule.sLeadID))
        FillHistory(grid, MyLeadsModule.MyLeadsViewHistory);
    else
        ShowUnread(grid, LeadViewTexts::HISTORY_UNREAD);
}

void ShowEvents(QTableWidget &grid)
{
    grid.clearSpans();
    if (LeadHistory::GetLeadEvents(MyLeadsModule.MyLeadsViewEvents, MyLeadsModule.sLeadID))
        FillEvents(grid, MyLeadsModule.MyLeadsViewEvents);
    else
        ShowUnread(grid, LeadViewTexts::EVENTS_UNREAD);
}

} // namespace LeadViewGrids
