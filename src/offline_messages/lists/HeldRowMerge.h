#pragma once

#include "core/records/ModuleRecords.h"

// The rows of one In or Out list as a read rewrites them: slots held by open
// view tabs keep their place and texts; the rows read fill the other slots
// from slot 0 upward, in the order read.
struct TListSlots {
    int &nTotal;
    QList<QStringList> &vRows;
    TUnidimensionalOfflineMessageDBInfoArray &vFlags;
};

// Writes vRead into the list. Without held rows an empty read empties the
// list. A row that finds no free slot below the list's capacity is dropped.
// True when the list was rewritten (always, since an empty read empties it).
bool MergeReadRows(TListSlots list, const QList<QStringList> &vRead, bool bHasTabOpen, int nCountTabOpen);
