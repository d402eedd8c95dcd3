#include "core/util/ThemeColours.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | (g << 8) | (b << 16);
}

TEST(ThemeColours, UnsetOrIncompleteTriplesKeepTheBuiltInColours)
{
    const TThemeColors colours = ComposeThemeColours({});
    EXPECT_EQ(colours.nToolbarNormal, Rgb(90, 91, 90));
    EXPECT_EQ(colours.nToolbarLight, Rgb(172, 173, 172));
    EXPECT_EQ(colours.nToolbarHover, Rgb(68, 68, 68));
    EXPECT_EQ(colours.nButtonNormal, Rgb(230, 117, 41));
    EXPECT_EQ(colours.nButtonHover, Rgb(242, 127, 50));
    EXPECT_EQ(colours.nProgressBarBackground, Rgb(255, 219, 195));
    EXPECT_EQ(colours.nProgressBarBar, Rgb(247, 149, 82));
}

TEST(ThemeColours, ComposesConfiguredTriples)
{
    struct Case {
        TColourTriple configured;
        unsigned nToolbar;
        unsigned nLight;
    };
    const std::vector<Case> cases{
        // B missing: the slot keeps its default though R and G are set.
        {{10, 20, -1}, Rgb(90, 91, 90), Rgb(172, 173, 172)},
        // The colour takes the low eight bits of a component (300 gives 44); its
        // light form blends the value itself and keeps the result in range.
        {{300, 0, 255}, Rgb(44, 0, 255), Rgb(255, 128, 255)},
        {{-200, 0, 255}, Rgb(56, 0, 255), Rgb(28, 128, 255)},
        // Half-way toward white rounds half to even: 100 gives 177.5, then 178.
        {{100, 101, 0}, Rgb(100, 101, 0), Rgb(178, 178, 128)},
    };
    for (const Case &c : cases) {
        TConfiguredColours configured;
        configured[0] = c.configured;
        configured[5] = {1, 2, 3};
        const TThemeColors colours = ComposeThemeColours(configured);
        EXPECT_EQ(colours.nToolbarNormal, c.nToolbar) << c.configured.nR;
        EXPECT_EQ(colours.nToolbarLight, c.nLight) << c.configured.nR;
        EXPECT_EQ(colours.nProgressBarBar, Rgb(1, 2, 3));
    }
}

} // namespace
