#pragma once

#include <QString>

// Waits, blocked as for a statement of one's own, until every background write
// of the order key handed over so far has been written or journaled, so that
// the caller's own write joins the key's queue behind them and is never sent
// ahead of them nor given up for coming early. A busy table is waited for as
// long as it takes; a database that no longer answers its connection attempts
// ends the wait, since the writes ahead then take their whole round of
// attempts on their way to the journal. At close-down, where the pool
// journals what it holds at once, at most five seconds. True when nothing of
// the key is left on its way.
bool DrainKeyedWrites(const QString &sKey);
