#pragma once

// Hands the main window's timers the operations of the module controllers
// that exist; the others stay unset and their steps are skipped.
void InstallTimerOperations();
