#pragma once

#include <functional>

// Runs the call on the user-interface thread, through the door of outside
// events, and waits for it; at once when already there. Gives the call up,
// unrun, once abandon answers true before it began (a thread asked to stop,
// whose stopper on the user-interface thread waits for it). The chat threads
// reach the positions only through it.
void RunOnUserInterfaceThread(const std::function<void()> &call, const std::function<bool()> &abandon);
