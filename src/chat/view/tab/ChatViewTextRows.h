#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of a chat position's view by control role; each control's name
// is its role followed by the position.
TWindowTextRows ChatViewTextRows();
