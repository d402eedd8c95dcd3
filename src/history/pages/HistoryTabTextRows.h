#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the history tab's frame and of its login and pause pages.
TWindowTextRows HistoryTabTextRows();
