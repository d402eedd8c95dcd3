#pragma once

// Starts one pass of the lead stock cycle on a thread of its own: the
// stock is counted, the pool asked for what is missing (unless a pause that
// forbids dialling runs), and after 20 seconds the list is refreshed. False
// when the pass could not start; the cycle is then idle again.
bool StartLeadsAutoRefresh();
