/*
 * Checks the moving bars that show a list is being read, first one bar's step function and then
 * the timer tick that serves seven lists. AdvanceBusyBar moves a bar by its step counter and by
 * numbers drawn from a random source, which is replaced here by one that gives the lowest number
 * of a range, so positions can be computed. In the tick tests the flags in the global MyAppControl
 * decide which bars move, and the timer stops when no list is busy any more.
 */
#include "core/records/Variables.h"
#include "ui/shell/reads/BusyBars.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Answers the lowest number of each range and remembers the ranges asked for.
struct LowestRandom {
    QList<std::pair<int, int>> vRanges;
    // The returned function holds this object's address, so the object must outlive whatever draws
    // from it.
    BusyBarRandom Source()
    {
        return [this](int nFrom, int nTo) {
            vRanges.append({nFrom, nTo});
            return nFrom;
        };
    }
};

struct TBar {
    QWidget back;
    QWidget *bar = new QWidget(&back);
    TBar(int nTrack, int nLeft, int nWidth)
    {
        back.resize(nTrack, 6);
        bar->setGeometry(nLeft, 0, nWidth, 6);
    }
};

TEST(BusyBarTest, EachStepMovesTheBarWithinItsRangesAndThresholds)
{
    struct TCase {
        int nStep, nTrack, nLeft, nWidth;
        int nNextStep, nNextLeft, nNextWidth;
        QList<std::pair<int, int>> vRanges;
    };
    // The cases come in pairs around each limit, on a track of 300. In step 1 the bar sits at 0
    // and widens by the draw: 45 + 3 = 48 stays, 48 + 3 = 51 goes on to step 2. In step 4 the bar
    // moves right by the first draw and narrows by the second: 150 + 9 = 159 and 110 - 6 = 104,
    // which goes on to step 5, while a left edge of 109 stays.
    const TCase cases[] = {
        {0, 300, 40, 30, 1, 40, 0, {}},
        {1, 300, 40, 45, 1, 0, 48, {{3, 15}}},
        {1, 300, 40, 48, 2, 0, 51, {{3, 15}}},
        {2, 300, 30, 60, 2, 45, 60, {{15, 30}}},
        {2, 300, 40, 60, 3, 55, 60, {{15, 30}}},
        {3, 300, 100, 95, 4, 103, 98, {{3, 9}, {3, 15}}},
        {3, 300, 90, 95, 3, 93, 98, {{3, 9}, {3, 15}}},
        {4, 300, 150, 110, 5, 159, 104, {{9, 15}, {6, 9}}},
        {4, 300, 100, 110, 4, 109, 104, {{9, 15}, {6, 9}}},
        {5, 300, 290, 20, 6, 305, 20, {{15, 30}}},
        {5, 300, 280, 20, 5, 295, 20, {{15, 30}}},
        {6, 300, 305, 20, 0, 305, 20, {}},
        // A counter out of range leaves the bar alone.
        {7, 300, 10, 20, 7, 10, 20, {}},
        {-1, 300, 10, 20, -1, 10, 20, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.nStep);
        TBar panels(c.nTrack, c.nLeft, c.nWidth);
        LowestRandom random;
        SharedField<int> nStep = c.nStep;
        AdvanceBusyBar(nStep, panels.back, *panels.bar, false, random.Source());
        EXPECT_EQ(int(nStep), c.nNextStep);
        EXPECT_EQ(panels.bar->x(), c.nNextLeft);
        EXPECT_EQ(panels.bar->width(), c.nNextWidth);
        EXPECT_EQ(random.vRanges, c.vRanges);
    }
}

TEST(BusyBarTest, BarOnAZeroWideTrackStillWalksEveryStep)
{
    TBar panels(0, 0, 0);
    LowestRandom random;
    SharedField<int> nStep = 0;
    // Tallies the ticks spent in each step. Step 1 widens by 3 and still needs 17 ticks to reach
    // 51, and step 2 moves by 15 and needs 4 to reach 60, so those two limits do not shrink with
    // the track. Steps 3 to 5 pass on their first tick, because their limits follow the track's
    // width.
    std::array<int, 7> vTicksInStep{};
    do {
        ++vTicksInStep[static_cast<std::size_t>(nStep.load())];
        AdvanceBusyBar(nStep, panels.back, *panels.bar, false, random.Source());
    } while (nStep != 0 && vTicksInStep[0] < 100);
    EXPECT_EQ(vTicksInStep, (std::array<int, 7>{1, 17, 4, 1, 1, 1, 1}));
}

class BusyBarsTickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyLoginConf.bChatAct = true;
        for (const char *sList : {"TelephonyCustomerInfoHistory", "ChatHistoryConversation", "ContactsList",
                                  "LeadsList", "ProposalsList", "DatebookList", "OfflineMessageList"}) {
            auto *back = new QWidget(&window);
            back->setObjectName(QStringLiteral("pnl%1ProgressBack").arg(QLatin1String(sList)));
            back->resize(400, 6);
            auto *bar = new QWidget(back);
            bar->setObjectName(QStringLiteral("pnl%1ProgressBar").arg(QLatin1String(sList)));
            bar->resize(0, 6);
        }
        // A child widget counts as visible just when its window is shown too, so Moving would be
        // false for every bar without this.
        window.show();
        // The tests call the tick themselves; the timer is here for its active state, which the
        // tick switches off.
        timer.start(1000);
    }

    bool Moving(const char *sList) const
    {
        const auto *bar = window.findChild<QWidget *>(QStringLiteral("pnl%1ProgressBar").arg(QLatin1String(sList)));
        // Step 0 sets the width to 0, so a bar counts as moving from its second tick on.
        return bar->isVisible() && bar->width() > 0;
    }

    QStringList MovingAfter(int nTicks)
    {
        for (int n = 0; n < nTicks; ++n)
            bars.tmrProgressBarTimer();
        QStringList vMoving;
        for (const char *sList : {"TelephonyCustomerInfoHistory", "ChatHistoryConversation", "ContactsList",
                                  "LeadsList", "ProposalsList", "DatebookList", "OfflineMessageList"})
            if (Moving(sList))
                vMoving.append(QString::fromLatin1(sList));
        return vMoving;
    }

    QWidget window;
    QTimer timer;
    LowestRandom random;
    // Declared last because it is built from the window, the timer and the random source, and so
    // it is also destroyed before them.
    BusyBars bars{window, timer, random.Source()};
};

TEST_F(BusyBarsTickTest, EachListsFlagsMoveItsOwnBar)
{
    struct TCase {
        const char *sCase;
        std::function<void()> Arrange;
        QStringList vMoving;
    };
    TAppControl &app = MyAppControl;
    const std::vector<TCase> cases{
        {"chat history of a call",
         [&] { app.MyTelephonyInfo.MyGenericCustomerHistory.MyChatCustomerHistory.bUpdating = true; },
         {"TelephonyCustomerInfoHistory"}},
        {"chat conversation history",
         [&] { app.MyChatInfo.MyChatControl[9].MyChatHistoryConversation.bUpdating = true; },
         {"ChatHistoryConversation"}},
        {"chat conversation history with chat off",
         [&] {
             MyLoginConf.bChatAct = false;
             app.MyChatInfo.MyChatControl[9].MyChatHistoryConversation.bUpdating = true;
         },
         {}},
        {"more contacts", [&] { app.MyCRMInfo.MyContacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_SECONDSTEP; },
         {"ContactsList"}},
        {"leads list", [&] { app.MyCRMInfo.MyLeads.bUpdatingList = true; }, {"LeadsList"}},
        {"proposals list", [&] { app.MyCRMInfo.MyProposals.bUpdatingList = true; }, {"ProposalsList"}},
        {"datebook list", [&] { app.MyCRMInfo.MyDatebook.bUpdatingList = true; }, {"DatebookList"}},
        {"offline search", [&] { app.MyOfflineMessageInfo.bUpdatingListSearch = true; }, {"OfflineMessageList"}},
        {"offline customer history",
         [&] { app.MyOfflineMessageInfo.MyGenericCustomerHistory.MyCallCustomerHistory.bUpdating = true; },
         {"OfflineMessageList"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.sCase);
        MyAppControl = TAppControl{};
        MyLoginConf.bChatAct = true;
        // An idle tick with all flags down puts away the bar of the case before. It also stops the
        // timer, which is why the timer is started again below.
        MovingAfter(1);
        c.Arrange();
        timer.start();
        EXPECT_EQ(MovingAfter(3), c.vMoving);
    }
}

TEST_F(BusyBarsTickTest, TwoBarsMoveApartAndTheTimerStopsWhenBothAreDone)
{
    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = true;
    EXPECT_EQ(MovingAfter(3), QStringList{"ContactsList"});
    MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = true;
    // Contacts has now had five ticks: one to set width 0, then four of 3, giving 12. Leads has
    // had two, giving 3. Each list keeps its own step counter, so neither disturbs the other.
    EXPECT_EQ(MovingAfter(2), (QStringList{"ContactsList", "LeadsList"}));
    EXPECT_EQ(int(MyAppControl.MyCRMInfo.MyContacts.nProgressBarStep), 1);
    EXPECT_EQ(window.findChild<QWidget *>("pnlContactsListProgressBar")->width(), 12);
    EXPECT_EQ(window.findChild<QWidget *>("pnlLeadsListProgressBar")->width(), 3);

    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = false;
    EXPECT_EQ(MovingAfter(1), QStringList{"LeadsList"});
    EXPECT_FALSE(window.findChild<QWidget *>("pnlContactsListProgressBack")->isVisible());
    EXPECT_TRUE(timer.isActive());

    MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = false;
    EXPECT_TRUE(MovingAfter(1).isEmpty());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(BusyBarsTickTest, AQueryThreadStartsItsBarFromTheLeft)
{
    timer.stop();
    // A counter left in mid-walk, so that the 0 expected at the end can come from StartBusyBar
    // alone.
    MyAppControl.MyCRMInfo.MyDatebook.nProgressBarStep = 4;
    std::thread query([] {
        MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = true;
        StartBusyBar(MyAppControl.MyCRMInfo.MyDatebook.nProgressBarStep);
    });
    query.join();
    // Qt lets a timer be started just from its own thread, so a start asked for by the query
    // thread arrives here as an event and has to be dispatched before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(int(MyAppControl.MyCRMInfo.MyDatebook.nProgressBarStep), 0);
}

} // namespace
