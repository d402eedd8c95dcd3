#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the system-information tab: titles, totals, side bar, panels.
TWindowTextRows SystemInfoTabTextRows();
