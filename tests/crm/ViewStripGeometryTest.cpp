/*
 * Checks the arithmetic of a strip of ten slots: offsets are counted leftwards from the right
 * edge, and a picture's number follows from its slot and two flags.
 */
#include "crm/ViewStripGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<bool, nViewStripSlots> Used(std::initializer_list<int> vSlots)
{
    std::array<bool, nViewStripSlots> vUsed{};
    for (int n : vSlots)
        vUsed[static_cast<std::size_t>(n)] = true;
    return vUsed;
}

TEST(ViewStripGeometryTest, UsedSlotsStandRightAlignedWithSlotNineWidestAndSlotZeroLeftmost)
{
    struct Case {
        std::initializer_list<int> vUsed;
        int nSlot;
        // The left edge is 1000 minus the offset: with slots 3 and 9 used, slot 9 ends the walk at
        // 33 + 37 = 70, giving 930, and slot 3 adds 27, giving 903.
        int nLeftOnThousandPixels;
    };
    // Refresh image 26 px wide, owner bar 1000 px: the walk starts at 33.
    const Case vCases[] = {
        {{3, 9}, 9, 930},
        {{3, 9}, 3, 903},
        {{8}, 8, 935},
        {{8, 9}, 8, 898},
        {{0}, 0, 940},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1000 - (33 + 37 + 32 + 8 * 27)},
    };
    for (const Case &c : vCases) {
        const auto vOffsets = ViewStripOffsets(Used(c.vUsed), 26);
        EXPECT_EQ(1000 - vOffsets[static_cast<std::size_t>(c.nSlot)], c.nLeftOnThousandPixels) << "slot " << c.nSlot;
    }
    EXPECT_EQ(ViewStripOffsets(Used({3, 9}), 26)[5], 0) << "an unused slot takes no place";
}

TEST(ViewStripGeometryTest, ThePictureTellsShownAndModifiedApart)
{
    // The number is 4 + 4 * slot, plus 2 for the first flag and 1 for the second: slot 9 with both
    // gives 4 + 36 + 3 = 43.
    EXPECT_EQ(ViewStripImageIndex(0, false, false), 4);
    EXPECT_EQ(ViewStripImageIndex(3, false, false), 16);
    EXPECT_EQ(ViewStripImageIndex(3, false, true), 17);
    EXPECT_EQ(ViewStripImageIndex(3, true, false), 18);
    EXPECT_EQ(ViewStripImageIndex(3, true, true), 19);
    EXPECT_EQ(ViewStripImageIndex(9, true, true), 43);
}

} // namespace
