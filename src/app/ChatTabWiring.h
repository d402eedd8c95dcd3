#pragma once

class TfrmPrincipal;

// Connects the chat controller to the main window: the keyboard, the closer
// of the chat tab's slide-in panels, its busy bar, the tab strip's place on a
// resize, and the chat's values and last result for the integrations.
void WireChatTab(TfrmPrincipal &window);
