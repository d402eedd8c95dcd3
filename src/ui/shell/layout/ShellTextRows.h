#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the main window's frame: the red button, the module buttons
// and their menus, the agent box and the pause box.
TWindowTextRows ShellTextRows();
