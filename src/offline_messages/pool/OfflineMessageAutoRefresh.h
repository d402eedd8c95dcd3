#pragma once

// Starts one refresh cycle of the offline-message stock
// (TOfflineMessageAutoRefreshThread): counts the pending In messages, asks the
// pool for the missing ones, waits for the platform to assign them and then
// refreshes the In and Out lists. False when the thread could not start.
bool StartOfflineMessageAutoRefresh();

// How long the cycle waits between the request and the refresh, in ms: the
// machine setting OFFLINEMESSAGE_ASSIGN_WAIT_SEC of OTHER_OPTIONS in
// Lib/Config.ini (0 to 300 s), 20 s when it is not set.
int OfflineMessageAssignWaitMs();
