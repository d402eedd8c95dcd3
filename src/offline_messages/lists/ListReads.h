#pragma once

#include "offline_messages/lists/ListStatements.h"

// The background reads of the three lists. Each runs its select on a
// connection of its own; what it read is handed to the user-interface
// thread, which writes it into the list under the list's lock (keeping the
// rows held by open view tabs), then sets the changed and ready flags. A
// failed or broken read still sets the ready flag; a read begun before the
// current login, or after the close-down, hands nothing over.
namespace OfflineMessageReads {

// The agent's scope as the login configuration gives it.
TOfflineMessageListScope AgentScope();

// True when the read thread was started.
bool ReadOfflineMessageIn(bool bHasTabOpen, int nCountTabOpen, const QString &sNotInMessageID);
bool ReadOfflineMessageOut(bool bHasTabOpen, int nCountTabOpen, const QString &sNotInMessageID);
bool SearchOfflineMessage(const TOfflineMessageSearch &search);

} // namespace OfflineMessageReads
