#pragma once

#include <functional>

// What the login hands to the rest of the program and tests replace.

// The password window opened when the password must change at login: true
// when the agent changed the password, false when the window was cancelled.
// While none is installed the change cannot be made, which counts as cancelled.
void SetPasswordChangeWindow(std::function<bool()> window);

// How the login asks the application to end (after its message). The
// default asks the application to quit and marks the end as forced, so that
// the start-up does not run the message loop again; nullptr restores it.
void SetProgramEndRequest(std::function<void()> request);

// Builds the program's main window when it is not built yet. The program
// builds it once the login window is up; a login that starts before that
// (an automatic one, say) has it built first, since the steps after the
// authentication fill that window. Nothing while none is installed.
void SetMainWindowBuild(std::function<void()> build);
