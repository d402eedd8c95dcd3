#pragma once

class QTableWidget;

// The customer-history lists show a text of 48 characters or more wrapped in
// full, its row growing to hold it; shorter texts keep one line.
namespace LongTextRows {

void Install(QTableWidget &grid);
// The rows take their heights again once the list was filled.
void Fit(QTableWidget &grid);

} // namespace LongTextRows
