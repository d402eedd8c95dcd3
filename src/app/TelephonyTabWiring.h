#pragma once

class TfrmPrincipal;

// Builds the telephony tab on the main window and connects it to the window:
// the keyboard, the closer of its slide-in panels, its page layout and the
// click-to-call. Once: a tab already built is kept.
void WireTelephonyTab(TfrmPrincipal &window);
