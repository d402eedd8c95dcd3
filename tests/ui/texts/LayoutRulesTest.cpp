/*
 * Pins the numbers of the layout rules as plain calculations, with no window or widget involved.
 * Each test hands a rule its measures and compares the result with values worked out by hand. They
 * cover centring, stacking a panel's rows, the number box's width, the choice of lines and the
 * list of distinct descriptions.
 */
#include "ui/texts/LayoutRules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace LayoutRules;

TEST(LayoutRules, CentringRoundsEachHalfToEven)
{
    struct Case {
        int nParent;
        int nChild;
        int nLeft;
    };
    // The first two cases tell this rounding from its neighbours: always rounding halves up would
    // give 51 - 16 = 35 for 101, and cutting them off would give 51 - 16 = 35 for 103.
    const std::vector<Case> cases{
        {101, 32, 34}, // 50 - 16: the odd half rounds down to the even 50
        {103, 32, 36}, // 52 - 16: 51.5 rounds up to the even 52
        {100, 31, 34}, // 50 - 16: 15.5 rounds up to 16
        {60, 60, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CentredLeft(c.nParent, c.nChild), c.nLeft) << c.nParent << " " << c.nChild;
}

// Six rows as a designer left them, 70 apart from top 30, each box 25 under its label.
std::vector<TPanelRow> BlindDesign()
{
    std::vector<TPanelRow> rows;
    // The last row comes to label 380 and box 405, the place the button falls back on when no row
    // is shown.
    for (int n = 0; n < 6; ++n)
        rows.push_back({30 + 70 * n, 55 + 70 * n, true});
    return rows;
}

TEST(LayoutRules, PanelRowsStackUnderTheBoxBeforeThemWhereverItStands)
{
    const std::vector<TPanelRow> design = BlindDesign();
    {
        SCOPED_TRACE("every row on");
        const std::array<bool, 6> shown{true, true, true, true, true, true};
        const TPanelRows rows = StackPanelRows(design, shown);
        // The first label stands at 20 whatever its design place. A box goes 20 under its label
        // and the next label 40 under that box, so boxes are 60 apart: 40 + 5 * 60 = 340, with the
        // button 40 further down.
        EXPECT_EQ(rows.vRows[0].nLabelTop, 20);
        EXPECT_EQ(rows.vRows[0].nBoxTop, 40);
        EXPECT_EQ(rows.vRows[1].nLabelTop, 80);
        EXPECT_EQ(rows.vRows[5].nBoxTop, 340);
        EXPECT_EQ(rows.nButtonTop, 380);
        EXPECT_EQ(rows.nPanelHeight, 420);
    }
    {
        SCOPED_TRACE("queue off: the research row still stacks under the queue box's design place");
        const std::array<bool, 6> shown{false, true, false, false, true, true};
        const TPanelRows rows = StackPanelRows(design, shown);
        EXPECT_FALSE(rows.vRows[0].bShown);
        EXPECT_EQ(rows.vRows[0].nBoxTop, 55); // hidden: kept where it was designed
        // Row 0's box stays at 55, so this label is 55 + 40 = 95. Row 4 likewise starts from
        // hidden row 3: 265 + 40 = 305. Row 5 follows row 4's moved box at 325, giving label 365
        // and box 385.
        EXPECT_EQ(rows.vRows[1].nLabelTop, 95);
        EXPECT_EQ(rows.vRows[1].nBoxTop, 115);
        EXPECT_EQ(rows.vRows[3].nBoxTop, 265);
        EXPECT_EQ(rows.vRows[4].nLabelTop, 305);
        EXPECT_EQ(rows.vRows[5].nBoxTop, 385);
        EXPECT_EQ(rows.nButtonTop, 425);
    }
    {
        SCOPED_TRACE("every switch off");
        const std::array<bool, 6> shown{};
        const TPanelRows rows = StackPanelRows(design, shown);
        for (const TPanelRow &row : rows.vRows)
            EXPECT_FALSE(row.bShown);
        // The button still goes under the free-number box, at its design place.
        EXPECT_EQ(rows.nButtonTop, 405 + 40);
        EXPECT_EQ(rows.nPanelHeight, rows.nButtonTop + 40);
    }
}

TEST(LayoutRules, NumberBoxTakesTheRestOfTheBarOnlyOnANarrowWindow)
{
    // Box at 570 on an 1016-wide bar; dial pad 44, dial/hang-up 44, settings 44.
    EXPECT_EQ(NumberBoxWidth(1024, 1016, 570, 44, 44, 44), 190);
    EXPECT_EQ(NumberBoxWidth(1600, 1592, 570, 44, 44, 44), 190);
    // Here the box takes all the room left, 285, instead of the usual 190; a window of 1024
    // already counts as wide.
    EXPECT_EQ(NumberBoxWidth(1000, 992, 570, 44, 44, 44), 992 - 570 - 49 - 44 - 44);
    // A longer prompt widens the box, never past the room the bar has.
    EXPECT_EQ(NumberBoxWidth(1024, 1016, 570, 44, 44, 44, 215), 215);
    // The prompt's width is held between 190 and the bar's room, here 309: 400 is cut to 309, and
    // 120 below is raised to 190.
    EXPECT_EQ(NumberBoxWidth(1024, 1016, 570, 44, 44, 44, 400), 1016 - 570 - 49 - 44 - 44);
    EXPECT_EQ(NumberBoxWidth(1024, 1016, 570, 44, 44, 44, 120), 190);
}

TEST(LayoutRules, SwappedLineChoiceOffersAllLinesOnlyWithTheThirdConferenceLine)
{
    // Without the third line the text passed for all lines goes unused.
    const TLineChoice two = SwappedLineChoice(false, QStringLiteral("Todas"));
    EXPECT_EQ(two.vItems, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(two.nColumns, 2);
    EXPECT_EQ(two.nChosen, 1);
    const TLineChoice three = SwappedLineChoice(true, QStringLiteral("All"));
    EXPECT_EQ(three.vItems, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("All")}));
    EXPECT_EQ(three.nColumns, 3);
    EXPECT_EQ(three.nChosen, 1);
}

TEST(LayoutRules, ClassificationChoiceHoldsEachDescriptionOnceTrimmedInFirstSeenOrder)
{
    const QStringList descriptions{QStringLiteral("Venda"),  QStringLiteral("  Venda "), QStringLiteral(""),
                                   QStringLiteral("   "),   QStringLiteral("Recusa"),   QStringLiteral("Venda"),
                                   QStringLiteral(" Agendado"), QStringLiteral("Recusa  ")};
    // Trimming comes before comparing, so "  Venda " counts as a repeat, and texts left empty by
    // it are dropped: eight entries become three.
    EXPECT_EQ(DistinctTrimmed(descriptions),
              (QStringList{QStringLiteral("Venda"), QStringLiteral("Recusa"), QStringLiteral("Agendado")}));
    EXPECT_TRUE(DistinctTrimmed({}).isEmpty());
}

} // namespace
