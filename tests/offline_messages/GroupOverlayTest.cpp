// The floating group header of a list: which group it stands for as the list
// scrolls, and its going with its list.

#include "offline_messages/tab/list/GroupOverlay.h"

#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int nOverlay = 30;

struct OverlayCase {
    const char *sName;
    std::vector<TGroupPlace> vGroups;
    int nExpected;
};

// Today and Yesterday open, scrolled upward step by step; a folded group never floats.
const OverlayCase vOverlayCases[] = {
    {"at the top nothing floats", {{15, true, 1420}, {1421, true, 1800}}, -1},
    {"today's header above the top, its list below the overlay", {{-200, true, 1205}, {1206, true, 1600}}, 0},
    {"today's list one pixel below the overlay's edge", {{-1374, true, 31}, {32, true, 400}}, 0},
    {"today's list ending at the overlay's edge", {{-1375, true, 30}, {31, true, 400}}, -1},
    {"yesterday's header at the top", {{-1405, true, 0}, {0, true, 370}}, -1},
    {"yesterday's header above the top", {{-1406, true, -1}, {-1, true, 369}}, 1},
    {"today folded, its header above the top", {{-10, false, 20}, {21, true, 400}}, -1},
    {"today's list scrolled past, yesterday folded", {{-2000, true, -500}, {-470, false, -440}}, -1},
};

TEST(GroupOverlayTest, FloatsTheFirstOpenGroupWhoseHeaderIsAboveAndListStillBelowTheOverlay)
{
    for (const OverlayCase &c : vOverlayCases)
        EXPECT_EQ(FloatingGroup(c.vGroups, nOverlay), c.nExpected) << c.sName;
}

// The overlay is 20 narrower than its list, whatever the list's width. The
// scroll area's viewport goes before the overlay, while the scroll area is
// already half destroyed (the sanitizers report a member call on it).
TEST(GroupOverlayTest, GoesWithItsScrollAreaAndFollowsItsWidthUntilThen)
{
    auto scroll = std::make_unique<QScrollArea>();
    auto *overlay = new GroupOverlay(*scroll, QStringLiteral("In"), {});
    scroll->resize(300, 200);
    scroll->show();
    EXPECT_EQ(overlay->width(), 280);
    scroll->resize(330, 200);
    EXPECT_EQ(overlay->width(), 310);
    scroll.reset();
}

} // namespace
