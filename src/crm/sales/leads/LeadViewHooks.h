#pragma once

// Where the leads list meets the lead view, which this build does not have
// yet: opening a lead logs so and opens nothing; the auto-open countdown the
// list stops is the list's own.

// The auto-open countdown stops: the ring at 0 and hidden, the title back at
// its place, bAutoOpenTimer cleared.
void StopLeadsAutoOpen();
