#pragma once

#include <array>

// Where the numbered images of a CRM view strip stand and which picture each
// shows. The strip walks the used slots from 9 down to 0 and places them
// right-aligned on the owner bar, slot 0 leftmost.
inline constexpr int nViewStripSlots = 10;

// Per slot, the distance from the owner's right edge to the slot image's left
// edge (0 for an unused slot), given the width of the list's refresh image.
std::array<int, nViewStripSlots> ViewStripOffsets(const std::array<bool, nViewStripSlots> &vUsed, int nRefreshWidth);

// The picture of slot n's image: four per slot, plus 2 when the slot is the
// one shown, plus 1 when it holds unsaved input.
int ViewStripImageIndex(int nSlot, bool bShown, bool bModified);
