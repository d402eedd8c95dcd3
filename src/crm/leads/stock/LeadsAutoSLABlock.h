#pragma once

// Starts one SLA scan on a thread of its own: the agent's leads whose service
// time ran out on the server clock are flagged expired at once, the list is
// laid out again, and each is reported blocked to the pool a quarter of a
// second apart. The scan clears bBlockingList on every way out.
bool StartLeadsAutoSLABlock();
