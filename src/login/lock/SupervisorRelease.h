#pragma once

#include <functional>

// How a supervisor's release in the unlock window ends the program. The
// shell installs the closing of its main window (whose close-down then runs
// without checks or question and records the logout) followed by the end of
// the application; until one is installed the application is only asked to
// quit. Tests install their own; nullptr restores the default.
void SetMainWindowClose(std::function<void()> close);

// The end forced by a supervisor: logout reason 4, then the installed close.
void CloseProgramBySupervisor();
