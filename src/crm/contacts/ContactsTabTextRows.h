#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the contacts tab by control name: the list's action bar,
// counters, search fields and forward panel.
TWindowTextRows ContactsTabTextRows();
