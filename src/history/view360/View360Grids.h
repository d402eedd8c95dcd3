#pragma once

#include "core/records/ModuleRecords.h"

class QTableWidget;

// The three grids of a 360 view: a channel's rows, or one line of text.
namespace View360Grids {

void ShowRows(QTableWidget &grid, T360ViewHistoryServicesModuleType_OPT tChannel,
              const TGeneric360ViewHistoryServices &list);
// One disabled cell as wide as the grid, holding sText.
void ShowText(QTableWidget &grid, const QString &sText);

} // namespace View360Grids
