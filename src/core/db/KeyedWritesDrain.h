#pragma once

#include <QString>

// Waits, blocked as for a statement of one's own, until every background write
// of the order key handed over so far has been written or journaled: at most
// five seconds, and not at all once one of them is held up in its connection
// attempts; at close-down the pool journals what it holds at once. True when
// nothing of the key is left on its way.
bool DrainKeyedWrites(const QString &sKey);
