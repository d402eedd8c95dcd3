#pragma once

class QTableWidget;

// A grid's fixed column whose texts are wider than it takes the room they
// need from the grid's stretch column, which keeps at least nStretchLeast.
namespace GridColumnFit {

void WidenToTexts(QTableWidget &grid, int nColumn, int nStretchColumn, int nStretchLeast = 100);

} // namespace GridColumnFit
