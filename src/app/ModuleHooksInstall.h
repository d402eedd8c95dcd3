#pragma once

class TfrmPrincipal;

// Hands the login the module controllers' operations it calls (do-not-disturb,
// the pool requests) and the main window the state-machine operations of its
// close-down.
void InstallModuleHooks(TfrmPrincipal &mainWindow);
