#pragma once

// The module button's picture: 20 (with the unread sign) or 4 (plain); true
// and nothing changed while offline messages are switched off for the agent.
bool NotifyOfflineMessage(bool bShowNotification);
