#pragma once

#include "ui/shell/keys/KeyMapping.h"
#include "ui/shell/keys/MainWindowKeyHooks.h"

// Ctrl+Tab opens the page after the one shown, Ctrl+Shift+Tab the one before,
// through the page's side-bar image click, on the tab shown in the main page
// control. A page shown that is none of the cycle's does nothing. Answers
// whether the key was a cycle key of that tab.
bool StepPageCycle(const QString &sTabShown, const TKeyStroke &stroke, const TMainWindowKeyHooks &hooks);
