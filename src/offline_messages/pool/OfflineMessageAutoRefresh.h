#pragma once

// Starts one refresh cycle of the offline-message stock
// (TOfflineMessageAutoRefreshThread): counts the pending In messages, asks the
// pool for the missing ones, waits for the platform to assign them and then
// refreshes the In and Out lists. False when the thread could not start.
bool StartOfflineMessageAutoRefresh();

// How long the cycle waits between the request and the refresh, in ms.
inline constexpr int nOfflineMessageAssignWaitMs = 20000;
