#pragma once

// The leads module at login: an empty list of 1000 slots when the module is
// on, no lead open, the stock cycle idle and the tab as new.
bool StartLeads();
