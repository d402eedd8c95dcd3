#pragma once

#include <QStringList>

// The database hosts of the settings file as the login window offers them.
namespace LoginHostList {

// Reads the host entries of MyConfigInfo.sDatabaseIPs up to the first empty
// one: "address", "address,label" or "address,label,kind" (a kind holding an
// R, in any case, is a remote host). Fills each entry's address, label and
// kind and answers the labels in order.
QStringList Read();

// Whether the settings file names more than one host.
bool HasSeveral();

// The entry a host label picks: the first with that label, -1 for none.
int EntryOfLabel(const QString &sLabel);

// The host the rotation tries after nPos: the next one, wrapping to the first.
int NextIndex(int nPos, int nCount);

} // namespace LoginHostList
