#pragma once

// The pause duties of the main window's one-second timer: the running
// duration, the expired-pause lock, the idle time of a pause that allows
// outgoing calls, the scheduled pause made effective once the agent is free,
// and the end of the login pause. The main window runs them on every tick.
void RunPauseTimerDuties();
