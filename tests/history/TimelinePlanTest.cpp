/*
 * Tests how rows of calls, chats and offline messages become one timeline plan, with a bar for
 * each row shown, its time and its side, the bounds in time, the total size and the position to
 * scroll to. The current time is passed in as tNow, so no result depends on the clock. It is also
 * the time given to a bar whose date cannot be read.
 */
#include "history/view360/TimelinePlan.h"

#include <gtest/gtest.h>

namespace {

using namespace TimelinePlan;

// Later than every readable date in these tests, so a bar that fell back to now cannot be taken
// for one whose date was read.
const QDateTime tNow{QDate(2026, 3, 20), QTime(15, 0)};

// Rows with column 1 the date, and the side column given.
TGeneric360ViewHistoryServices List(const QStringList &vDates, int nSideColumn = 3, const QString &sSide = {})
{
    // Rows have 45 columns, empty but for the date and the side. The side stands in column 3 for
    // calls, 35 for chats and 29 for offline messages.
    TGeneric360ViewHistoryServices list;
    for (const QString &sDate : vDates) {
        QStringList vRow(45);
        vRow[1] = sDate;
        vRow[nSideColumn] = sSide;
        list.vServices.append(vRow);
    }
    // The plan goes by nTotal, so it has to agree with the rows unless a test changes it.
    list.nTotal = static_cast<int>(vDates.size());
    return list;
}

TEST(TimelinePlanTest, BoundsFollowTheRowsCalendarDays)
{
    struct Case {
        const char *sName;
        QStringList vCalls;
        QStringList vChats;
        QDateTime tEarliest;
        QDateTime tLatest;
    };
    const QDateTime t10{QDate(2026, 3, 10), QTime(9, 30)};
    // The first call replaces both bounds, while a chat only widens them. With one chat on 10/03
    // and no call, both start at now, the earliest moves to 10/03 and the latest stays at 20/03.
    const Case vCases[] = {
        {"no rows leave both at now", {}, {}, tNow, tNow},
        {"only chats: the range still reaches today", {}, {"10/03/2026 09:30"}, t10, tNow},
        {"the first call sets both bounds", {"10/03/2026 09:30"}, {}, t10, t10},
        // A later row of the same day does not move the bound's time.
        {"same day keeps the first seen", {"10/03/2026 09:30", "10/03/2026 18:00", "10/03/2026 07:00"}, {}, t10, t10},
        {"later and earlier days move the bounds",
         {"10/03/2026 09:30", "12/03/2026 11:00"},
         {"08/03/2026 08:00"},
         QDateTime(QDate(2026, 3, 8), QTime(8, 0)),
         QDateTime(QDate(2026, 3, 12), QTime(11, 0))},
        {"a date that does not read stands at now", {"31/02/2026 10:00"}, {}, tNow, tNow},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        const TPlan plan = Plan(List(c.vCalls), List(c.vChats, 35), List({}), tNow);
        EXPECT_EQ(plan.tEarliest, c.tEarliest);
        EXPECT_EQ(plan.tLatest, c.tLatest);
        // Each row gets its bar, even one dated 31/02.
        EXPECT_EQ(plan.vBars.size(), c.vCalls.size() + c.vChats.size());
    }
}

TEST(TimelinePlanTest, RowDatesReadInTheirTwoLayoutsOnly)
{
    const QDateTime t{QDate(2026, 3, 10), QTime(9, 30)};
    // Blanks around the text are dropped and seconds may be missing, but each part needs all its
    // digits and a value in range: 9:30, month 13, 24:00 and second 60 all fall back to now.
    const struct {
        const char *sText;
        QDateTime tExpected;
    } vCases[] = {
        {"10/03/2026 09:30", t},
        {"10/03/2026 09:30:15", t.addSecs(15)},
        {"  10/03/2026 09:30\t", t},
        {"10/3/2026 09:30", tNow},
        {"10/03/2026 9:30", tNow},
        {"10/03/2026 09:30:1", tNow},
        {"2026-03-10 09:30", tNow},
        {"10-03-2026 09:30", tNow},
        {"10/03/2026 24:00", tNow},
        {"10/03/2026 09:30:60", tNow},
        {"00/03/2026 09:30", tNow},
        {"10/13/2026 09:30", tNow},
        {"+1/03/2026 09:30", tNow},
        {"\xd9\xa1\xd9\xa0/03/2026 09:30", tNow},
        {"", tNow},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sText);
        EXPECT_EQ(RowDateTime(QString::fromUtf8(c.sText), tNow), c.tExpected);
    }
}

TEST(TimelinePlanTest, SidesKindsAndWidthFollowTheRows)
{
    TGeneric360ViewHistoryServices calls = List({"10/03/2026 09:30", "11/03/2026 09:30"}, 3, QStringLiteral("Receptiva"));
    // "Ativa" puts the second call on the agent's side, while "Receptiva" leaves the first on the
    // customer's.
    calls.vServices[1][3] = QStringLiteral("Ativa");
    const TGeneric360ViewHistoryServices chats = List({"12/03/2026 10:00"}, 35, QStringLiteral("1"));
    const TGeneric360ViewHistoryServices offline = List({"13/03/2026 10:00"}, 29, QStringLiteral("1"));
    const TPlan plan = Plan(calls, chats, offline, tNow);
    ASSERT_EQ(plan.vBars.size(), 4);
    EXPECT_EQ(plan.vBars[0].nImage, nImageCall);
    EXPECT_FALSE(plan.vBars[0].bAgentSide);
    EXPECT_TRUE(plan.vBars[1].bAgentSide);
    // nTag is the row's index in its own list, so it starts again at 0 for the chat that follows
    // the two calls.
    EXPECT_EQ(plan.vBars[1].nTag, 1);
    EXPECT_EQ(plan.vBars[2].nImage, nImageChat);
    EXPECT_EQ(plan.vBars[2].nTag, 0);
    EXPECT_EQ(plan.vBars[3].nImage, nImageOfflineMessage);
    // Three customer-side bars and one agent-side bar need three bars' width.
    EXPECT_EQ(plan.nUpper, 3);
    EXPECT_EQ(plan.nLower, 1);
    // The fuller side decides: 3 bars against 1 give 675, or 225 for each of the three.
    EXPECT_EQ(plan.TotalSize(), 675);
    EXPECT_EQ(Plan(List({}), List({}), List({}), tNow).TotalSize(), 0);
}

// nTotal, not the rows a list still holds from an earlier read, says what is shown.
TEST(TimelinePlanTest, RowsPastTheTotalAreNotShown)
{
    TGeneric360ViewHistoryServices calls = List({"10/03/2026 09:30", "11/03/2026 09:30"});
    // Both rows stay in vServices; only the count says that none is to be shown.
    calls.nTotal = 0;
    EXPECT_FALSE(Plan(calls, List({}), List({}), tNow).HasRows());
}

// A list whose reader already read its dates gives those times, so the
// timeline does not read them again; a list without them is read as before.
TEST(TimelinePlanTest, TimesTheReaderReadStandForTheRowsDates)
{
    const QDateTime t10{QDate(2026, 3, 10), QTime(9, 30)};
    const QDateTime t12{QDate(2026, 3, 12), QTime(11, 0)};
    // The times are used only if there is one for each row. A single time for two rows is ignored
    // and the texts are read instead, which gives t10 and, for "not a date", now.
    const struct {
        const char *sName;
        QList<QDateTime> vWhen;
        QList<QDateTime> vExpected;
    } vCases[] = {
        {"read times win over the texts", {t12, t10}, {t12, t10}},
        {"a date that did not read stands at now", {t12, QDateTime()}, {t12, tNow}},
        {"times for other rows are not taken", {t12}, {t10, tNow}},
        {"no times: the texts are read", {}, {t10, tNow}},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sName);
        TGeneric360ViewHistoryServices calls = List({"10/03/2026 09:30", "not a date"});
        calls.vWhen = c.vWhen;
        const TPlan plan = Plan(calls, List({}), List({}), tNow);
        ASSERT_EQ(plan.vBars.size(), 2);
        EXPECT_EQ(plan.vBars[0].tWhen, c.vExpected[0]);
        EXPECT_EQ(plan.vBars[1].tWhen, c.vExpected[1]);
    }
}

TEST(TimelinePlanTest, ScrollBringsTheLatestBarIntoView)
{
    // Range from 09/03 09:30 to 16/03 11:00: seven whole days; the latest bar
    // stands six whole days after the start, so k = 5.
    const TPlan plan = Plan(List({"10/03/2026 09:30", "15/03/2026 11:00"}), List({}), List({}), tNow);
    // The 700 are split over seven days, 100 for each, and k = 5 gives 500.
    EXPECT_EQ(ScrollPosition(plan, 700), 500);
    // Close to the start: one step.
    const TPlan early = Plan(List({"10/03/2026 09:30"}), List({}), List({}), tNow);
    // A day added on either side of 10/03 makes a range of two days, so one step is 700 / 2 = 350.
    EXPECT_EQ(ScrollPosition(early, 700), 350);
    // No bar: the full range.
    EXPECT_EQ(ScrollPosition(Plan(List({}), List({}), List({}), tNow), 700), 700);
}

} // namespace
