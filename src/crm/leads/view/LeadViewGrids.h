#pragma once

#include "crm/leads/data/LeadHistory.h"

class QTableWidget;

// The lead view's History and Events grids, newest first as read; a read
// that failed says so across its grid instead of showing it empty.
namespace LeadViewGrids {

void FillHistory(QTableWidget &grid, const TLeadsViewHistory &history);
void FillEvents(QTableWidget &grid, const TLeadsViewEvents &events);
// The open lead's notes or events read again into their record and grid.
void ShowHistory(QTableWidget &grid);
void ShowEvents(QTableWidget &grid);

} // namespace LeadViewGrids
