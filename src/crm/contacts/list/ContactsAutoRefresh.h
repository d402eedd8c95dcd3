#pragma once

// The list's automatic refresh, started by the main timer: the busy bar runs
// for 20 seconds, during which a new read is refused, and then the list is
// read again as the refresh image reads it. A timer on the user-interface
// thread keeps the wait, so the close-down ends it with the program.
bool StartContactsAutoRefresh();
