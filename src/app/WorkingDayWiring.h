#pragma once

class TfrmPrincipal;

// Installs the main window and the module controllers as what the start of
// the working day drives.
void WireWorkingDay(TfrmPrincipal &window);
