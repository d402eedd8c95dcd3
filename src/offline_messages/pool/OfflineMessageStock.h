#pragma once

#include <QList>
#include <QStringList>

// The agent's stock of pending offline messages: received ones not yet
// replied to, forwarded, transferred or deleted.
namespace OfflineMessageStock {

// The pending rows among the first nTotal.
int CountPending(const QList<QStringList> &vRows, int nTotal);

// How many messages to ask the pool for: the shortfall below nTarget, or -1
// when the stock is complete. A target of 0 switches the stock off (0).
int Shortfall(int nTarget, int nPending);

} // namespace OfflineMessageStock
