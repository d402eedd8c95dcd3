#pragma once

class DynamicPanelClosers;
class TelephonyTab;
struct TMainWindowKeyHooks;

// What the main window reaches in the telephony tab through its hooks: the
// keyboard's dial pad, reject and page cycle, and the closer of the tab's
// slide-in panels.
void FillTelephonyKeyHooks(TMainWindowKeyHooks &hooks, TelephonyTab &tab, DynamicPanelClosers &closers);
void RegisterTelephonyPanelClosers(DynamicPanelClosers &closers, TelephonyTab &tab);
