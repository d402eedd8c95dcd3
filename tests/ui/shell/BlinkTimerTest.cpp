/*
 * Proves the half-second blinking of the toolbar's module buttons at two levels: a table drives
 * NextBlinkStep alone, and a fixture runs RunHalfSecondTick on a real toolbar and page control.
 * The tick finds its conditions in the global MyAppControl, keeps its blink states in
 * MyHalfSecTimer and paints the buttons. The fixture therefore clears both records and gives the
 * buttons a marker colour before a case arranges its condition, ticks and reads the colours back.
 */
#include "core/records/HalfSecTimerRecords.h"
#include "core/records/Variables.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/timers/BlinkTimer.h"
#include "ui/shell/navigation/ModuleButton.h"

#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(BlinkTimerTest, StepAlternatesWhileNeededElsewhereAndStopsOnce)
{
    struct TCase {
        std::uint8_t nState;
        bool bNeedsAgent;
        bool bTabShown;
        std::uint8_t nNext;
        TBlinkPaint tPaint;
    };
    // State 0 is rest, 1 and 2 are the two halves of a blink. Leaving rest paints nothing, so the
    // path 0, 1, 2, 1 gives no paint, then the blink colour, then the hover colour. Once the need
    // ends or the tab is shown, the state falls to 0 with one last paint, and from there nothing
    // more is painted.
    const TCase cases[] = {
        {0, true, false, 1, TBlinkPaint::None},        {1, true, false, 2, TBlinkPaint::BlinkColour},
        {2, true, false, 1, TBlinkPaint::HoverColour}, {1, true, true, 0, TBlinkPaint::HoverColour},
        {2, true, true, 0, TBlinkPaint::HoverColour},  {0, true, true, 0, TBlinkPaint::None},
        {2, false, false, 0, TBlinkPaint::ToolbarColour}, {1, false, true, 0, TBlinkPaint::HoverColour},
        {0, false, false, 0, TBlinkPaint::None},
    };
    for (const TCase &c : cases) {
        // NextBlinkStep writes the next state into its argument, so it gets a copy and the case
        // keeps its starting state for the failure text.
        std::uint8_t nState = c.nState;
        EXPECT_EQ(NextBlinkStep(nState, c.bNeedsAgent, c.bTabShown), c.tPaint)
            << int(c.nState) << c.bNeedsAgent << c.bTabShown;
        EXPECT_EQ(nState, c.nNext);
    }
}

class BlinkingToolbarTest : public ::testing::Test
{
protected:
    // Nothing needs the agent and no button has been painted.
    void Reset()
    {
        MyAppControl = TAppControl{};
        MyHalfSecTimer = THalfSecTimer{};
        for (ModuleButton *button : toolbar.findChildren<ModuleButton *>())
            button->SetColour(nUntouched);
    }

    void SetUp() override
    {
        MyThemeColors.nToolbarNormal = 0x005A5B5A;
        MyThemeColors.nToolbarHover = 0x00444444;
        auto *layout = new QHBoxLayout(&toolbar);
        for (const char *name : {"Telephony", "Chat", "OfflineMessage"})
            layout->addWidget(new ModuleButton(&toolbar, QString::fromLatin1(name)));
        // tabLeads belongs to none of the three buttons, so while it is shown each of them is free
        // to blink.
        for (const char *name : {"tabTelephony", "tabChat", "tabOfflineMessage", "tabLeads"}) {
            auto *page = new QWidget(&pgcMain);
            page->setObjectName(QString::fromLatin1(name));
            pgcMain.addTab(page, QString());
        }
        // Has to follow the creation of the buttons, since Reset paints those it finds in the
        // toolbar.
        Reset();
        ShowTab("tabLeads");
    }

    void ShowTab(const char *sTab) { pgcMain.setCurrentWidget(pgcMain.findChild<QWidget *>(QString::fromLatin1(sTab))); }

    static constexpr unsigned nUntouched = 0x00123456;

    unsigned Colour(const char *sButton) const
    {
        return toolbar.findChild<ModuleButton *>(QString::fromLatin1(sButton))->Colour();
    }

    // The buttons showing the blink colour after each of n ticks.
    QStringList BlinkingAfter(int nTicks)
    {
        QStringList vBlinking;
        for (int n = 0; n < nTicks; ++n)
            RunHalfSecondTick(pgcMain, toolbar);
        // The colours are read once, after the last tick. From rest, two ticks go from 0 to 1 to 2
        // and end on the blink colour; a third would end on the hover colour.
        for (const char *name : {"pnlCmdTelephony", "pnlCmdChat", "pnlCmdOfflineMessage"})
            if (Colour(name) == nBlinkColour)
                vBlinking.append(QString::fromLatin1(name));
        return vBlinking;
    }

    QWidget toolbar;
    PageControl pgcMain;
};

TEST_F(BlinkingToolbarTest, EachModuleBlinksOnlyUnderItsOwnCondition)
{
    struct TCase {
        const char *sCase;
        std::function<void()> Arrange;
        QStringList vBlinking;
    };
    const std::vector<TCase> cases{
        {"call ringing", [] { MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING; }, {"pnlCmdTelephony"}},
        {"call in progress", [] { MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL; }, {}},
        {"unread chat in conversation",
         [] {
             MyAppControl.MyChatInfo.MyChatControl[7].tChatState = CHAT_STATE_INCHAT;
             MyAppControl.MyChatInfo.MyChatControl[7].bUnreadedMessage = true;
         },
         {"pnlCmdChat"}},
        {"unread chat not in conversation",
         [] {
             MyAppControl.MyChatInfo.MyChatControl[7].tChatState = CHAT_STATE_WRAPUPTIMESTART;
             MyAppControl.MyChatInfo.MyChatControl[7].bUnreadedMessage = true;
         },
         {}},
        {"unread offline messages", [] { MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn = true; },
         {"pnlCmdOfflineMessage"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.sCase);
        Reset();
        c.Arrange();
        EXPECT_EQ(BlinkingAfter(2), c.vBlinking);
    }
}

TEST_F(BlinkingToolbarTest, RingingButtonWaitsAlternatesAndSettles)
{
    ShowTab("tabChat");
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING;
    RunHalfSecondTick(pgcMain, toolbar);
    EXPECT_EQ(Colour("pnlCmdTelephony"), nUntouched);
    // The silent first tick left state 1, so these three ticks go to 2, 1 and 2.
    const unsigned expected[] = {nBlinkColour, MyThemeColors.nToolbarHover, nBlinkColour};
    for (const unsigned colour : expected) {
        RunHalfSecondTick(pgcMain, toolbar);
        EXPECT_EQ(Colour("pnlCmdTelephony"), colour);
    }

    // Opening the telephony tab shows the active colour at the next tick.
    ShowTab("tabTelephony");
    RunHalfSecondTick(pgcMain, toolbar);
    EXPECT_EQ(Colour("pnlCmdTelephony"), MyThemeColors.nToolbarHover);
    EXPECT_EQ(MyHalfSecTimer.nBlinkTelephony, 0);

    // Answered while another tab is shown: back to the toolbar colour, then left alone.
    ShowTab("tabChat");
    // From rest again, two ticks bring state 2 with the blink colour up, so the next tick has a
    // colour to take back.
    BlinkingAfter(2);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    RunHalfSecondTick(pgcMain, toolbar);
    EXPECT_EQ(Colour("pnlCmdTelephony"), MyThemeColors.nToolbarNormal);
    const unsigned settled = Colour("pnlCmdTelephony");
    RunHalfSecondTick(pgcMain, toolbar);
    EXPECT_EQ(Colour("pnlCmdTelephony"), settled);
}

} // namespace
