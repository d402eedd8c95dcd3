/*
 * Sets the server clock and the agent's weekday calendars in global records and checks what two
 * functions make of them. TUtil::GetWorktimeWindow picks the start and end, with their dates, from
 * the day's calendar; LoginFlow::CheckWorktime leaves a message where there is one to give, and
 * the moment from which pauses count, as SQL text in sFindPausesAfter. No fixture resets the
 * globals between tests, so each test or case begins by clearing MyLoginConf and then sets
 * calendar and clock.
 */
#include "config/statements/UnquotedSql.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginLoading.h"

#include <gtest/gtest.h>

namespace {

// Monday 14 December 2026 as the server's day.
const QDate tToday(2026, 12, 14);

QTime T(const char *sTime)
{
    return QTime::fromString(QString::fromLatin1(sTime), QStringLiteral("HH:mm:ss"));
}

// The three records are set together, so that date, time and date-time agree whichever of them the
// code reads.
void ServerClock(const QDate &tDate, const QTime &tTime)
{
    MyLoginConf.tSYSData = tDate;
    MyLoginConf.tSYSHora = tTime;
    MyLoginConf.tSYSDataHora = QDateTime(tDate, tTime);
}

// One calendar at one moment with the expected window; a night window seen at 02:00 has nStartDay
// -1 and nEndDay 0.
struct WindowCase {
    const char *sCalendar;
    const char *sNow;
    const char *sStart;
    int nStartDay; // days from today
    const char *sEnd;
    int nEndDay;
};

TEST(WorkTimeWindowTest, CalendarOfTheDayGivesTheWindowHoldingNowOrElseTheFirst)
{
    // A night window can belong to today or to yesterday: 23:00 lies in the one that starts today,
    // 02:00 in yesterday's. At 12:00 neither holds, and the one from yesterday is given. With two
    // intervals, 14:00 takes the second, while 12:30, in the gap, falls back to the first.
    const QList<WindowCase> cases{
        {"08:00:00-18:00:00", "10:00:00", "08:00:00", 0, "18:00:00", 0},
        {"08:00:00-18:00:00", "19:00:00", "08:00:00", 0, "18:00:00", 0},
        {"22:00:00-06:00:00", "23:00:00", "22:00:00", 0, "06:00:00", 1},
        {"22:00:00-06:00:00", "02:00:00", "22:00:00", -1, "06:00:00", 0},
        {"22:00:00-06:00:00", "12:00:00", "22:00:00", -1, "06:00:00", 0},
        {"08:00:00-12:00:00;13:00:00-18:00:00", "14:00:00", "13:00:00", 0, "18:00:00", 0},
        {"08:00:00-12:00:00;13:00:00-18:00:00", "12:30:00", "08:00:00", 0, "12:00:00", 0},
        // An empty day collapses on now.
        {"", "10:11:12", "10:11:12", 0, "10:11:12", 0},
        // A start alone runs to the end of the day; blanks only are the whole day.
        {"09:00:00", "10:00:00", "09:00:00", 0, "23:59:59", 0},
        {"   ", "03:00:00", "00:00:00", 0, "23:59:59", 0},
        // An empty first item is the whole day until a valid interval holds now.
        {";10:00:00-11:00:00", "10:30:00", "10:00:00", 0, "11:00:00", 0},
        {";10:00:00-11:00:00", "12:00:00", "00:00:00", 0, "23:59:59", 0},
        // Hours and minutes without seconds, and junk that reads as no time.
        {"8:30-17:00", "12:00:00", "08:30:00", 0, "17:00:00", 0},
        {"x-y", "12:00:00", "00:00:00", 0, "23:59:59", 0},
    };
    for (const WindowCase &c : cases) {
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCalendarioSeg = QString::fromLatin1(c.sCalendar);
        // Sunday's calendar is filled too: the night window at 02:00 began on Sunday, yet Monday's
        // calendar must decide it.
        MyLoginConf.sAgenteCalendarioDom = QStringLiteral("01:00:00-02:00:00");
        ServerClock(tToday, T(c.sNow));
        QTime tStart, tEnd;
        QDate tStartDate, tEndDate;
        ASSERT_TRUE(TUtil::GetWorktimeWindow(tStart, tStartDate, tEnd, tEndDate)) << c.sCalendar;
        const std::string sCase = std::string(c.sCalendar) + " at " + c.sNow;
        EXPECT_EQ(tStart, T(c.sStart)) << sCase;
        EXPECT_EQ(tStartDate, tToday.addDays(c.nStartDay)) << sCase;
        EXPECT_EQ(tEnd, T(c.sEnd)) << sCase;
        EXPECT_EQ(tEndDate, tToday.addDays(c.nEndDay)) << sCase;
    }
}

TEST(WorkTimeWindowTest, TheServerWeekdayChoosesTheCalendar)
{
    MyLoginConf = TLoginConf{};
    MyLoginConf.sAgenteCalendarioDom = QStringLiteral("07:00:00-09:00:00");
    MyLoginConf.sAgenteCalendarioSab = QStringLiteral("10:00:00-12:00:00");
    // A Sunday, and below a Saturday. The expected start differs from the clock's time, which an
    // empty calendar would give, so a wrong weekday shows.
    ServerClock(QDate(2026, 12, 13), T("08:00:00"));
    QTime tStart, tEnd;
    QDate tStartDate, tEndDate;
    ASSERT_TRUE(TUtil::GetWorktimeWindow(tStart, tStartDate, tEnd, tEndDate));
    EXPECT_EQ(tStart, T("07:00:00"));
    ServerClock(QDate(2026, 12, 12), T("11:00:00"));
    ASSERT_TRUE(TUtil::GetWorktimeWindow(tStart, tStartDate, tEnd, tEndDate));
    EXPECT_EQ(tStart, T("10:00:00"));
}

struct LoginTimeCase {
    const char *sCalendar;
    int nDay; // the login's day, from Monday
    const char *sNow;
    bool bAllowed;
    const char *sFindPausesAfter;
};

// The login's judgement of the window, with the moment from which pauses count.
TEST(WorkTimeWindowTest, LoginOutsideAnEnforcedWindowIsRefused)
{
    // The end belongs to the window: 17:00:00 is allowed and 17:01:00 refused. At 02:00 the start
    // lies on the day before, hence DATE_SUB by one day.
    const QList<LoginTimeCase> cases{
        {"08:00:00-17:00:00", 0, "07:59:00", false, "NOW()"},
        {"08:00:00-17:00:00", 0, "17:01:00", false, "NOW()"},
        {"08:00:00-17:00:00", 0, "17:00:00", true, "CONCAT(CURDATE(), ' 08:00:00')"},
        {"08:00:00-17:00:00", 0, "09:15:00", true, "CONCAT(CURDATE(), ' 08:00:00')"},
        {"22:00:00-06:00:00", 0, "23:00:00", true, "CONCAT(CURDATE(), ' 22:00:00')"},
        {"22:00:00-06:00:00", 0, "02:00:00", true, "CONCAT(DATE(DATE_SUB(CURDATE(), INTERVAL 1 DAY)), ' 22:00:00')"},
        // Tuesday's calendar is the same: 07:00 the next morning is outside.
        {"22:00:00-06:00:00", 1, "07:00:00", false, "NOW()"},
    };
    for (const LoginTimeCase &c : cases) {
        MyLoginConf = TLoginConf{};
        // The check below wants exactly one message in this record, so an earlier case's must not
        // remain.
        MyComposedMessage = TComposedMessage{};
        nLanguage = 0;
        nDatabaseType = 0;
        MyLoginConf.bScheduleWorktimeAct = true;
        MyLoginConf.sAgenteCalendarioSeg = QString::fromLatin1(c.sCalendar);
        MyLoginConf.sAgenteCalendarioTer = QString::fromLatin1(c.sCalendar);
        ServerClock(tToday.addDays(c.nDay), T(c.sNow));
        LoginFlow::CheckWorktime();
        const std::string sCase = std::string(c.sCalendar) + " at " + c.sNow;
        const bool bRefused = MyComposedMessage.nMsgPos == 1 && MyComposedMessage.sMsgs.value(0).startsWith("2004 - ");
        EXPECT_EQ(!bRefused, c.bAllowed) << sCase;
        EXPECT_EQ(sFindPausesAfter, QString::fromLatin1(c.sFindPausesAfter)) << sCase;
        // The text has to pass SqlStartOfDay unchanged, the NOW() of a refused login as well.
        EXPECT_EQ(SqlStartOfDay(sFindPausesAfter), sFindPausesAfter) << sCase;
    }
}

TEST(WorkTimeWindowTest, WindowNotEnforcedCountsPausesFromMidnightAndAnEmptyDayIsReported)
{
    // The calendar stays empty and enforcement is not switched on, so the empty day is reported
    // but pauses count from midnight.
    MyLoginConf = TLoginConf{};
    MyComposedMessage = TComposedMessage{};
    nLanguage = 2;
    nDatabaseType = 0;
    ServerClock(tToday, T("03:00:00"));
    LoginFlow::CheckWorktime();
    EXPECT_EQ(sFindPausesAfter, QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')"));
    ASSERT_EQ(MyComposedMessage.nMsgPos, 1);
    EXPECT_TRUE(MyComposedMessage.sMsgs.value(0).startsWith("2142 - El calendario"));

    // The same 03:00 clock with the other SQL dialect: the night window began yesterday at 22:00,
    // which now reads DATEADD with -1.
    nDatabaseType = 1;
    MyComposedMessage = TComposedMessage{};
    MyLoginConf.bScheduleWorktimeAct = true;
    MyLoginConf.sAgenteCalendarioSeg = QStringLiteral("22:00:00-06:00:00");
    LoginFlow::CheckWorktime();
    EXPECT_EQ(sFindPausesAfter, QStringLiteral("CONCAT(CONVERT(date, DATEADD(day, -1, GETDATE())), ' 22:00:00')"));
    // The statement that reads the pauses takes the form it is given.
    EXPECT_EQ(SqlStartOfDay(sFindPausesAfter), sFindPausesAfter);
    // Plain globals, put back by hand because these tests have no fixture.
    nDatabaseType = 0;
    nLanguage = 0;
}

} // namespace
