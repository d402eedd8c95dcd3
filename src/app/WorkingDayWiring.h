#pragma once

#include <QString>

#include <map>

class TfrmPrincipal;

// Installs the main window and the module controllers as what the start of
// the working day drives.
void WireWorkingDay(TfrmPrincipal &window);

// Each part of the working day's start by name (StartChat, BlockDialPadPanel,
// ...): true when the program's parts carry it, false while it is skipped.
std::map<QString, bool> ProgramWorkingDayPartsBuilt();
