#include "crm/datebook/tab/DatebookCalendar.h"

#include <QLocale>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The cell the calendar lights: its day number and its column.
struct TLitCell {
    int nDay = -1;
    int nColumn = -1;
};

TLitCell LitCell(const QCalendarWidget &calendar)
{
    const auto *table = calendar.findChild<QTableView *>();
    const QModelIndexList vSelected = table->selectionModel()->selectedIndexes();
    if (vSelected.size() != 1)
        return {};
    return {vSelected.at(0).data().toInt(), vSelected.at(0).column()};
}

// The side calendar lights the date it holds, whichever locale it was made
// in, whichever it is given later and whichever first day of the week it is
// told, before or after the locale.
TEST(DatebookCalendarTest, LightsTheDateItHoldsWhateverTheLocaleAndTheFirstDayOfTheWeek)
{
    const struct {
        QLocale::Language tMadeIn;
        QLocale::Territory tMadeInTerritory;
        QLocale::Language tGiven;
        QLocale::Territory tGivenTerritory;
        Qt::DayOfWeek tFirstDay;
        bool bDayBeforeLocale;
    } vCases[] = {
        // Made in the C locale (weeks from Monday), then Brazilian (from Sunday), told Sunday.
        {QLocale::C, QLocale::AnyTerritory, QLocale::Portuguese, QLocale::Brazil, Qt::Sunday, false},
        {QLocale::C, QLocale::AnyTerritory, QLocale::Portuguese, QLocale::Brazil, Qt::Sunday, true},
        {QLocale::C, QLocale::AnyTerritory, QLocale::English, QLocale::UnitedStates, Qt::Sunday, false},
        {QLocale::C, QLocale::AnyTerritory, QLocale::Spanish, QLocale::Spain, Qt::Sunday, false},
        {QLocale::English, QLocale::UnitedStates, QLocale::Spanish, QLocale::Spain, Qt::Monday, false},
        {QLocale::English, QLocale::UnitedStates, QLocale::Spanish, QLocale::Spain, Qt::Monday, true},
        {QLocale::Spanish, QLocale::Spain, QLocale::Arabic, QLocale::Egypt, Qt::Saturday, false},
        {QLocale::Arabic, QLocale::Egypt, QLocale::Portuguese, QLocale::Brazil, Qt::Wednesday, false},
    };
    // A Wednesday, not the day the test runs: a date equal to the current one is not selected again.
    const QDate tHeld(2026, 12, 16);
    for (const auto &c : vCases) {
        const std::string sCase = QLocale(c.tMadeIn, c.tMadeInTerritory).name().toStdString() + " -> " +
                                  QLocale(c.tGiven, c.tGivenTerritory).name().toStdString() + ", weeks from " +
                                  std::to_string(c.tFirstDay) + (c.bDayBeforeLocale ? ", day first" : "");
        DatebookCalendar calendar(nullptr);
        calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar.setLocale(QLocale(c.tMadeIn, c.tMadeInTerritory));
        calendar.setSelectedDate(tHeld);
        if (c.bDayBeforeLocale)
            calendar.setFirstDayOfWeek(c.tFirstDay);
        calendar.setLocale(QLocale(c.tGiven, c.tGivenTerritory));
        if (!c.bDayBeforeLocale)
            calendar.setFirstDayOfWeek(c.tFirstDay);
        const TLitCell lit = LitCell(calendar);
        EXPECT_EQ(calendar.selectedDate(), tHeld) << sCase;
        EXPECT_EQ(lit.nDay, tHeld.day()) << sCase;
        EXPECT_EQ(lit.nColumn, (tHeld.dayOfWeek() - c.tFirstDay + 7) % 7) << sCase;
    }
}

} // namespace
