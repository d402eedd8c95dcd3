#pragma once

#include <functional>

// Runs the call on the user-interface thread and waits for it; at once when
// already there. The chat threads reach the positions only through it.
void RunOnUserInterfaceThread(const std::function<void()> &call);
