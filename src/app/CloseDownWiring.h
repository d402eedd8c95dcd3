#pragma once

class TfrmPrincipal;

// Hands the main window's close-down the controller operations it runs.
void WireCloseDown(TfrmPrincipal &window);
