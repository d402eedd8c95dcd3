// The reminder check over a copy of the list at a fixed server clock: which
// appointments are due, overdue and upcoming.
#include "core/records/Variables.h"
#include "crm/datebook/autoexec/DatebookReminders.h"
#include "crm/datebook/list/DatebookRows.h"

#include <gtest/gtest.h>

using namespace DatebookRows;

namespace {

const QDate tToday(2026, 12, 15);

struct TRow {
    QDate tDay;
    const char *sStart;
    int nLead;
    const char *sAgent = "2";
    const char *sActive = "Y";
    const char *sNotified = "N";
};

DatebookList::TLocalCopy Copy(const std::vector<TRow> &vRows)
{
    DatebookList::TLocalCopy copy;
    for (const TRow &r : vRows) {
        QStringList vRow(nColumns);
        vRow[COL_ID] = QString::number(copy.vList.size() + 1);
        vRow[COL_ACTIVE] = QString::fromLatin1(r.sActive);
        vRow[COL_DATA] = DayText(r.tDay);
        vRow[COL_HORAINICIO] = QString::fromLatin1(r.sStart);
        vRow[COL_AVISAR] = QString::number(r.nLead);
        vRow[COL_AGENT] = QString::fromLatin1(r.sAgent);
        vRow[23] = QString::fromLatin1(r.sNotified);
        copy.vList.append(vRow);
        copy.vInfo.append({false, true});
    }
    copy.nTotal = static_cast<int>(copy.vList.size());
    return copy;
}

TEST(DatebookRemindersTest, DueFromTheLeadTimeBeforeTheStartUntilTheStart)
{
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    // Tomorrow 10:00 with 15 minutes (index 3); today 15:00 with 5 minutes (index 1).
    const auto copy = Copy({{tToday.addDays(1), "10:00:00", 3}, {tToday, "15:00:00", 1}});
    const struct {
        QDateTime tNow;
        QList<int> vDue;
    } cases[] = {
        {QDateTime(tToday, QTime(10, 0)), {}},                    // neither is near
        {QDateTime(tToday, QTime(23, 50)), {}},                   // the day's start does not count
        {QDateTime(tToday, QTime(14, 55)), {1}},                  // exactly the lead time before
        {QDateTime(tToday, QTime(14, 59, 59)), {1}},              // a time missed while off still comes before the start
        {QDateTime(tToday, QTime(15, 0, 1)), {}},                 // past the start: overdue, not reminded
        {QDateTime(tToday.addDays(1), QTime(9, 46)), {0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DatebookReminders::Check(copy, c.tNow).vDueRows, c.vDue) << c.tNow.toString().toStdString();
}

TEST(DatebookRemindersTest, CountsOnlyOwnActiveAppointmentsWithALeadTime)
{
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    const auto copy = Copy({
        {tToday.addDays(-1), "09:00:00", 3},              // overdue
        {tToday, "08:00:00", 3},                          // overdue
        {tToday.addDays(14), "09:00:00", 3},              // upcoming
        {tToday.addDays(15), "09:00:00", 3},              // too far
        {tToday.addDays(2), "09:00:00", 0},               // no reminder: not counted
        {tToday.addDays(2), "09:00:00", 3, "5"},          // another agent's
        {tToday.addDays(2), "09:00:00", 3, "2", "N"},     // closed
        {tToday, "10:10:00", 3, "2", "Y", "Y"},           // notified already: counted, not due
    });
    const DatebookReminders::TCheck check = DatebookReminders::Check(copy, QDateTime(tToday, QTime(10, 0)));
    EXPECT_EQ(check.nOverdue, 2);
    EXPECT_EQ(check.nUpcoming, 2);
    EXPECT_TRUE(check.vDueRows.isEmpty());
    EXPECT_EQ(DatebookReminders::LeadSeconds(23), 14 * 86400);
    EXPECT_EQ(DatebookReminders::LeadSeconds(24), 0);
}

// The balloons read whole sentences in every language.
TEST(DatebookRemindersTest, TheBalloonsTextsInEachLanguage)
{
    const struct {
        int nLanguage;
        const char *sReminder;
        const char *sOverdue;
    } cases[] = {
        {LANGUAGE_BR, "Compromisso em 15 minutos:\r\nAssunto: Ligar", "Você possui 2 Compromisso(s) em Atraso."},
        {LANGUAGE_US, "Appointment in 15 minutes:\r\nSubject: Ligar", "You have 2 overdue Appointment(s)."},
        {LANGUAGE_ES, "Compromiso en .15 minutos:\r\nAsunto: Ligar", "Usted tiene 2 Compromiso(s) en Retardo."},
    };
    for (const auto &c : cases) {
        nLanguage = c.nLanguage;
        EXPECT_EQ(DatebookReminders::ReminderText(3, QStringLiteral("Ligar")), QString::fromUtf8(c.sReminder));
        EXPECT_EQ(DatebookReminders::OverdueText(2), QString::fromUtf8(c.sOverdue));
    }
    nLanguage = LANGUAGE_BR;
}

} // namespace
