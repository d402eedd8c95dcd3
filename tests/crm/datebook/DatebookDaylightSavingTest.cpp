// The day table and the reminders on the days the clocks change, in a zone
// that skips and repeats an hour at 2 a.m. and one that did so at midnight:
// an appointment keeps the hour rows of its stored times, and its reminder
// is due in one unbroken stretch before its start.
#include "core/records/Variables.h"
#include "crm/datebook/list/DatebookDayPlan.h"
#include "crm/datebook/list/DatebookEntries.h"
#include "crm/datebook/autoexec/DatebookReminders.h"
#include "crm/datebook/list/DatebookRows.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace DatebookRows;

namespace {

// The process's local zone for the test's length.
class LocalZone
{
public:
    explicit LocalZone(const char *sZone) : sSaved(qgetenv("TZ")), bHadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", sZone);
        tzset();
    }
    ~LocalZone()
    {
        if (bHadZone)
            qputenv("TZ", sSaved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray sSaved;
    bool bHadZone;
};

QStringList Row(const QDate &tDay, const char *sStart, const char *sEnd, int nLead)
{
    QStringList vRow(nColumns);
    vRow[COL_ID] = QStringLiteral("1");
    vRow[COL_ACTIVE] = QStringLiteral("Y");
    vRow[COL_MOTIVO] = QStringLiteral("2");
    vRow[COL_DATA] = DayText(tDay);
    vRow[COL_HORAINICIO] = QString::fromLatin1(sStart);
    vRow[COL_HORATERMINO] = QString::fromLatin1(sEnd);
    vRow[COL_AVISAR] = QString::number(nLead);
    vRow[COL_AGENT] = QStringLiteral("2");
    vRow[23] = QStringLiteral("N");
    vRow[COL_ASSUNTO] = QStringLiteral("Retorno");
    return vRow;
}

struct Case {
    const char *sZone;
    QDate tDay;
    const char *sStart;
    const char *sEnd;
    QList<int> vHours;
};

const Case vCases[] = {
    // Berlin skips 02:00-03:00 on 29 March 2026 and repeats 02:00-03:00 on 25 October 2026.
    {"Europe/Berlin", QDate(2026, 3, 29), "02:30:00", "03:15:00", {2, 3}},
    {"Europe/Berlin", QDate(2026, 10, 25), "02:30:00", "03:15:00", {2, 3}},
    // São Paulo skipped midnight to 01:00 on 4 November 2018 and repeated 23:00 on 16 February 2019.
    {"America/Sao_Paulo", QDate(2018, 11, 4), "00:30:00", "01:15:00", {0, 1}},
    {"America/Sao_Paulo", QDate(2019, 2, 16), "23:10:00", "23:40:00", {23}},
};

} // namespace

TEST(DatebookDaylightSavingTest, AppointmentKeepsTheHourRowsOfItsStoredTimes)
{
    for (const Case &c : vCases) {
        SCOPED_TRACE(std::string(c.sZone) + " " + c.tDay.toString(Qt::ISODate).toStdString());
        const LocalZone zone(c.sZone);
        // The zone took: the day's offset differs from the one a day before or after.
        const QDateTime tBefore(c.tDay.addDays(-1), QTime(12, 0));
        const QDateTime tAfter(c.tDay.addDays(1), QTime(12, 0));
        ASSERT_NE(tBefore.offsetFromUtc(), tAfter.offsetFromUtc());
        const TSchedEntry entry = DatebookEntries::Read(Row(c.tDay, c.sStart, c.sEnd, 0), 0);
        EXPECT_EQ(entry.tDay, c.tDay);
        const DatebookDayPlan::TPlan plan = DatebookDayPlan::Build({entry}, 200, 40, {});
        QList<int> vHours;
        for (const DatebookDayPlan::TPanel &panel : plan.vPanels)
            vHours.append(panel.nHour);
        EXPECT_EQ(vHours, c.vHours);
    }
}

TEST(DatebookDaylightSavingTest, ReminderIsDueInOneStretchBeforeTheStart)
{
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    for (const Case &c : vCases) {
        SCOPED_TRACE(std::string(c.sZone) + " " + c.tDay.toString(Qt::ISODate).toStdString());
        const LocalZone zone(c.sZone);
        DatebookList::TLocalCopy copy;
        copy.vList = {Row(c.tDay, c.sStart, c.sEnd, 3)}; // 15 minutes before
        copy.vInfo = {{false, true}};
        copy.nTotal = 1;
        // Every minute of the day and its neighbours, on the real time line.
        const QDateTime tFirst = QDateTime(c.tDay.addDays(-1), QTime(12, 0)).toUTC();
        int nStretches = 0;
        bool bDue = false;
        int nDueMinutes = 0;
        for (int nMinute = 0; nMinute < 48 * 60; ++nMinute) {
            const QDateTime tNow = tFirst.addSecs(60LL * nMinute).toLocalTime();
            const bool bNow = !DatebookReminders::Check(copy, tNow).vDueRows.isEmpty();
            nStretches += bNow && !bDue;
            nDueMinutes += bNow;
            bDue = bNow;
        }
        EXPECT_EQ(nStretches, 1);
        // A start time the clocks skipped moves forward by the skipped hour; the stretch ends there.
        const QTime tWall = QTime::fromString(QString::fromLatin1(c.sStart), QStringLiteral("HH:mm:ss"));
        if (!QDateTime(c.tDay, tWall).isValid()) {
            const QDateTime tMoved = QDateTime(c.tDay, tWall.addSecs(3600)).toUTC();
            EXPECT_FALSE(DatebookReminders::Check(copy, tMoved.addSecs(-60).toLocalTime()).vDueRows.isEmpty());
            EXPECT_TRUE(DatebookReminders::Check(copy, tMoved.addSecs(60).toLocalTime()).vDueRows.isEmpty());
        }
        EXPECT_GE(nDueMinutes, 15);
        EXPECT_LE(nDueMinutes, 16);
    }
}
