#pragma once

class QTableWidget;

// The type every grid of past services is drawn in, History's pages and the
// customer's 360 views alike: the columns' fixed widths are measured for it.
namespace HistoryGridType {

void Apply(QTableWidget &grid);

} // namespace HistoryGridType
