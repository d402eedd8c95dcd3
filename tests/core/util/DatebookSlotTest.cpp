/*
 * Tests the search for a free appointment slot and the state of a single moment in the datebook.
 * Both work from opening windows written as text and a list of booked appointments, which Weekdays
 * and Booked build, while Search gathers the outputs of the search in a Slot. The search moves
 * forward from the wanted start until a moment lies in a window and its length is free, or it
 * gives up. Dates are fixed so that weekdays are known, and the lead time test also replaces the
 * clock, which it has to put back.
 */
#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <gtest/gtest.h>

namespace {

// 3 March 2025 is a Monday.
const QDate dMonday(2025, 3, 3);
const QDate dTuesday(2025, 3, 4);

// The week begins with Sunday, so the empty first and last entries close the weekend.
std::array<QString, 7> Weekdays(const QString &sWindows)
{
    return {QString(), sWindows, sWindows, sWindows, sWindows, sWindows, QString()};
}

// Each span gives date, start and end, which follow three leading columns and so sit at indexes 3
// to 5 of a row. Rows and flags run in parallel, one flag entry per row, and nTotal has to match
// their number.
TDatebookAppointments Booked(const QList<QStringList> &vSpans, bool bUsedByDB = true)
{
    TDatebookAppointments appointments;
    for (const QStringList &vSpan : vSpans) {
        appointments.vRows.append(QStringList{"id", "title", "kind"} + vSpan);
        appointments.vFlags.append(TCRMGenericDBInfo{false, bUsedByDB});
    }
    appointments.nTotal = static_cast<int>(vSpans.size());
    return appointments;
}

// Holds the result of one search; sTries is the number of moments tried, as text.
struct Slot {
    bool bFound = false;
    QString sDate, sStart, sEnd, sTries;
};

// The lead time is moved to the end, unlike in the function called, so that a test can leave it
// out.
Slot Search(int nLength, const QDate &dStart, const QTime &tStart, const std::array<QString, 7> &vWindows,
            const TDatebookAppointments &appointments = {}, const QString &sLead = QString())
{
    Slot slot;
    slot.bFound = TUtil::GetDatebookDateTime(nLength, sLead, dStart, tStart, vWindows, appointments, slot.sDate,
                                             slot.sStart, slot.sEnd, slot.sTries);
    return slot;
}

TEST(DatebookSlot, FindsTheFirstFreeSlotInTheWindows)
{
    const auto mornings = Weekdays(QStringLiteral("08:00:00-12:00:00"));
    struct Case {
        const char *name;
        Slot got;
        QString sDate, sStart, sEnd;
    };
    // Hourly steps alone would pass over a window such as 07:15 to 07:45, so those cases expect a
    // start at its opening. Friday 7 March at 13:00 is past the window, and with the weekend
    // closed the next start is Monday the 10th at 08:00. An appointment's date may also be written
    // day first, as in 04/03/2025.
    const std::vector<Case> cases{
        // The end may pass the window's end.
        {"inside a window", Search(5, dMonday, QTime(11, 58, 30), mornings), "2025-03-03", "11:58:30", "12:03:30"},
        {"after the window: next day's first hour", Search(5, dMonday, QTime(12, 10), mornings), "2025-03-04",
         "08:00:00", "08:05:00"},
        {"past an appointment by the minute",
         Search(5, dMonday, QTime(12, 10), mornings, Booked({{"04/03/2025", "08:00:00", "08:30:00"}})),
         "2025-03-04", "08:30:00", "08:35:00"},
        {"over the weekend", Search(30, QDate(2025, 3, 7), QTime(13, 0), mornings), "2025-03-10", "08:00:00",
         "08:30:00"},
        {"a window without end runs to the end of the day",
         Search(5, dMonday, QTime(22, 0), Weekdays(QStringLiteral("09:00:00"))), "2025-03-03", "22:00:00",
         "22:05:00"},
        {"second window of the day",
         Search(10, dMonday, QTime(12, 30), Weekdays(QStringLiteral("08:00:00-12:00:00;13:00:00-18:00:00"))),
         "2025-03-03", "13:00:00", "13:10:00"},
        {"a window opening between two full hours",
         Search(10, dMonday, QTime(8, 10), Weekdays(QStringLiteral("08:30:00-09:00:00"))), "2025-03-03", "08:30:00",
         "08:40:00"},
        {"a half-hour window of the next day",
         Search(10, dMonday, QTime(9, 30), Weekdays(QStringLiteral("07:15:00-07:45:00"))), "2025-03-04", "07:15:00",
         "07:25:00"},
        {"a length below 5 minutes counts as 5", Search(1, dMonday, QTime(9, 0), mornings), "2025-03-03",
         "09:00:00", "09:05:00"},
        {"rows not read from the database do not count",
         Search(5, dMonday, QTime(9, 0), mornings, Booked({{"2025-03-03", "08:00", "10:00"}}, false)),
         "2025-03-03", "09:00:00", "09:05:00"},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(c.got.bFound) << c.name;
        EXPECT_EQ(c.got.sDate, c.sDate) << c.name;
        EXPECT_EQ(c.got.sStart, c.sStart) << c.name;
        EXPECT_EQ(c.got.sEnd, c.sEnd) << c.name;
    }
}

// Testing the start alone would accept 08:00, which is free by itself, although the five minutes
// from there overlap the appointment.
TEST(DatebookSlot, ASlotIsFreeForItsWholeLengthNotOnlyAtItsStart)
{
    const auto mornings = Weekdays(QStringLiteral("08:00:00-12:00:00"));
    // 08:00 to 08:05 would run into the appointment at 08:03; a start right on its end counts as booked.
    const Slot slot =
        Search(5, dTuesday, QTime(8, 0), mornings, Booked({{"2025-03-04", "08:03:00", "08:30:00"}}));
    EXPECT_TRUE(slot.bFound);
    EXPECT_EQ(slot.sStart, QStringLiteral("08:31:00"));
    EXPECT_EQ(slot.sEnd, QStringLiteral("08:36:00"));
    // A slot that ends right where the appointment begins is free.
    const Slot before =
        Search(3, dTuesday, QTime(7, 58), Weekdays(QStringLiteral("07:00:00-12:00:00")),
               Booked({{"2025-03-04", "08:03:00", "08:30:00"}}));
    // The length of 3 counts as 5, so this slot ends exactly at 08:03:00.
    EXPECT_EQ(before.sStart, QStringLiteral("07:58:00"));
    // Across midnight the next day's appointment counts too.
    const Slot late = Search(30, dMonday, QTime(23, 50), Weekdays(QStringLiteral("00:00:00")),
                             Booked({{"2025-03-04", "00:00:00", "00:10:00"}}));
    // From 23:50, thirty minutes reach 00:20 and overlap the appointment from 00:00 to 00:10. The
    // first start after it is 00:11, so the date changes as well.
    EXPECT_EQ(late.sDate, QStringLiteral("2025-03-04"));
    EXPECT_EQ(late.sStart, QStringLiteral("00:11:00"));
}

TEST(DatebookSlot, GivesUpWithoutWindowsOrOnUnreadableInput)
{
    // The empty braces leave all seven days without a window, so no moment can qualify and only
    // the limit on days ends the search.
    const Slot none = Search(5, dMonday, QTime(9, 0), {});
    EXPECT_FALSE(none.bFound);
    // Hourly steps until 32 days have passed.
    EXPECT_EQ(none.sTries, QString::number(32 * 24 + 1));
    EXPECT_TRUE(none.sDate.isEmpty());

    // A row whose date cannot be read ends the search at the first try. Skipping the row instead
    // could offer a time that is really booked.
    const Slot unreadable = Search(5, dMonday, QTime(9, 0), Weekdays(QStringLiteral("08:00:00-12:00:00")),
                                   Booked({{"someday", "08:00:00", "09:00:00"}}));
    EXPECT_FALSE(unreadable.bFound);
    EXPECT_EQ(unreadable.sTries, QStringLiteral("1"));
}

TEST(DatebookSlot, TheLeadTimeMovesOnlyAStartOfToday)
{
    // Makes Monday at 10:00 the present, so dMonday is today and dTuesday is not.
    Clock::SetForTests([] { return QDateTime(dMonday, QTime(10, 0)); });
    const auto days = Weekdays(QStringLiteral("08:00:00-18:00:00"));
    // The lead time is in seconds: 600 moves the start from 10:00 to 10:10. A text that is no
    // number and a negative value leave the start as it is, and so does any start on another day.
    EXPECT_EQ(Search(5, dMonday, QTime(10, 0), days, {}, "600").sStart, QStringLiteral("10:10:00"));
    EXPECT_EQ(Search(5, dMonday, QTime(10, 0), days, {}, "ten").sStart, QStringLiteral("10:00:00"));
    EXPECT_EQ(Search(5, dMonday, QTime(10, 0), days, {}, "-60").sStart, QStringLiteral("10:00:00"));
    EXPECT_EQ(Search(5, dTuesday, QTime(10, 0), days, {}, "600").sStart, QStringLiteral("10:00:00"));
    // Without this, later tests in the same process would still see the fixed time.
    Clock::SetForTests({});
}

// State 2 means outside the windows, 3 booked and 4 free.
TEST(DatebookSlot, DayStatesOfAMoment)
{
    const TDatebookAppointments booked = Booked({{"2025-03-03", "09:00:00", "09:30:00"}});
    struct Case {
        QString sWindows;
        QTime tTime;
        int nState;
    };
    // A window includes its start but not its end, so 08:00 is free and 12:00 is closed. The
    // moment is tested with a length of 5 minutes: 08:56 reaches 09:01, inside the appointment at
    // 09:00, and so counts as booked.
    const std::vector<Case> cases{
        {"", QTime(9, 0), 2},
        {"  ", QTime(9, 0), 2},
        {"08:00:00-12:00:00", QTime(7, 59, 59), 2},
        {"08:00:00-12:00:00", QTime(8, 0), 4},
        {"08:00:00-12:00:00", QTime(12, 0), 2},
        {"08:00:00-12:00:00", QTime(9, 15), 3},
        {"08:00:00-12:00:00", QTime(8, 56), 3},
        {"08:00:00-12:00:00", QTime(9, 31), 4},
        // An unreadable start counts as midnight.
        {"x-12:00:00", QTime(0, 0), 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUtil::GetDatebookDayState(c.sWindows, booked, QDateTime(dMonday, c.tTime), 5), c.nState)
            << c.sWindows.toStdString() << " " << c.tTime.toString().toStdString();
}

} // namespace
