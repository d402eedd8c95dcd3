#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the datebook tab's fixed controls.
TWindowTextRows DatebookTabTextRows();
