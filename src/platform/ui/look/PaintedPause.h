#pragma once

// A pause in the middle of a step that the agent watches (the login's last
// second, the update window's stages): the windows on screen are painted as
// they stand, then the calling thread waits. Nothing else of the program
// runs meanwhile, no timer step, server command or close-down: what arrives
// runs after the step, in arrival order.
void PaintedPause(int nMilliseconds);
