#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the leads tab by control name: the list's action bar,
// counters, column header, search fields and filter panel.
TWindowTextRows LeadsTabTextRows();
