#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the proposals tab by control name: the list's title, total,
// search panel and column header.
TWindowTextRows ProposalsTabTextRows();
