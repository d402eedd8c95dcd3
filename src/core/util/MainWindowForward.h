#pragma once

class QWidget;

// The main window among the top-level windows, or null before it exists.
QWidget *FindMainWindow();

// Shows the window, restores it when minimized (maximized when the agent left
// it so) and makes it the active window.
void BringMainWindowForward(QWidget *window);
