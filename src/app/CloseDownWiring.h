#pragma once

class TfrmPrincipal;

// Hands the main window's close-down the settings and the release of the
// module controllers; its services check and state machine come with InstallModuleHooks.
void WireCloseDown(TfrmPrincipal &window);
