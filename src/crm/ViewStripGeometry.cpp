/*
 * Works out a view strip's offsets and picture numbers from plain values, without touching a
 * widget.
 */
#include "crm/ViewStripGeometry.h"

std::array<int, nViewStripSlots> ViewStripOffsets(const std::array<bool, nViewStripSlots> &vUsed, int nRefreshWidth)
{
    std::array<int, nViewStripSlots> vOffsets{};
    int nOffset = nRefreshWidth + 7;
    for (int n = nViewStripSlots - 1; n >= 0; --n) {
        if (!vUsed[static_cast<std::size_t>(n)])
            continue;
        // With a refresh width of 20 and slots 9 and 0 used: 27 + 37 = 64 for slot 9, then 64 + 27
        // = 91 for slot 0.
        nOffset += n == 9 ? 37 : n == 8 ? 32 : 27;
        vOffsets[static_cast<std::size_t>(n)] = nOffset;
    }
    return vOffsets;
}

int ViewStripImageIndex(int nSlot, bool bShown, bool bModified)
{
    // Slot 3, shown and modified: 4 + 12 + 2 + 1 = 19.
    return 4 + 4 * nSlot + (bShown ? 2 : 0) + (bModified ? 1 : 0);
}
