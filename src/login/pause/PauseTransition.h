#pragma once

#include <functional>

// Whether a pause transition is under way. A transition can show a message
// box while timers and server commands keep running; none of them may start
// a second transition inside it.
bool PauseTransitionRunning();

// Runs work now, or, while a transition is under way, once it has ended (in
// the order the works came, before the lock window of a pause it began).
void AfterPauseTransition(std::function<void()> work);
