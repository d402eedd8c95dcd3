/*
 * Rewrites a message list in place after a read, working around the slots that open tabs hold so
 * that their row indexes stay valid.
 */
#include "offline_messages/lists/HeldRowMerge.h"

#include "offline_messages/lists/MessageRow.h"

#include <algorithm>

namespace {

// Only ever grows the two lists, so that an index below nSlots is valid in both.
void EnsureSlots(TListSlots &list, qsizetype nSlots)
{
    while (list.vRows.size() < nSlots)
        list.vRows.append(QStringList(MessageRow::nColumns));
    while (list.vFlags.size() < nSlots)
        list.vFlags.append(TOfflineMessageGenericDBInfo{});
}

} // namespace

// The struct is passed by value, but its members are references, so the caller's list is what
// changes.
bool MergeReadRows(TListSlots list, const QList<QStringList> &vRead, bool bHasTabOpen, int nCountTabOpen)
{
    const int nCapacity = std::max<int>(MessageRow::nSlots, static_cast<int>(list.vRows.size()));
    EnsureSlots(list, nCapacity);
    const int nPrevious = std::min(list.nTotal, nCapacity);
    int nHighestHeld = -1;
    for (int i = 0; i < nPrevious; ++i) {
        TOfflineMessageGenericDBInfo &flags = list.vFlags[i];
        if (bHasTabOpen && flags.bUsedByOpenedTab) {
            nHighestHeld = i;
            continue;
        }
        flags.bUsedByOpenedTab = false;
        flags.bUsedByDB = false;
        list.vRows[i] = QStringList(MessageRow::nColumns);
    }

    int nSlot = 0;
    int nLastWritten = -1;
    for (const QStringList &vRow : vRead) {
        while (nSlot < nCapacity && bHasTabOpen && list.vFlags[nSlot].bUsedByOpenedTab)
            ++nSlot;
        if (nSlot >= nCapacity)
            break;
        // Resized to the fixed column count, so a short or long row read still fits the slot.
        QStringList vCells = vRow;
        vCells.resize(MessageRow::nColumns);
        list.vRows[nSlot] = vCells;
        list.vFlags[nSlot] = {false, true};
        nLastWritten = nSlot++;
    }

    if (!bHasTabOpen) {
        list.nTotal = nLastWritten + 1;
        return true;
    }
    const int nCount = static_cast<int>(vRead.size()) + nCountTabOpen;
    // The total must reach past the highest held slot. With slot 4 held and one row read into slot
    // 0, the count is 1 + 1 = 2, but the total becomes 5.
    list.nTotal = std::min(nCapacity, std::max({nCount, nHighestHeld + 1, nLastWritten + 1}));
    return true;
}
