#pragma once

// Whether a pause transition is under way. A transition can show a modal
// window (a message box, a lock window) while timers and server commands
// keep running; none of them may start a second transition inside it.
bool PauseTransitionRunning();
