#pragma once

// Whether this run recorded the agent's working day as begun. Only then does
// the close-down record an unpause and a logout: a refused login leaves no
// agent state behind, least of all for the agent whose name was typed.
bool WorkingDayBegun();
void SetWorkingDayBegun(bool bBegun);
