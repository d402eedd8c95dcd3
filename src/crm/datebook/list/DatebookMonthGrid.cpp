/*
 * Works out the numbers and tags of a six-week month view and how many entries a day cell can
 * show. Number asks FirstCell where the month begins, then walks the cells once through the tail
 * of the previous month, the shown month and the start of the next.
 */
#include "crm/datebook/list/DatebookMonthGrid.h"

namespace DatebookMonthGrid {

// Qt counts Monday as 1 and Sunday as 7, so the remainder turns Sunday into cell 1 and Saturday
// into cell 7.
int FirstCell(const QDate &tDay)
{
    const QDate tFirst(tDay.year(), tDay.month(), 1);
    return tFirst.dayOfWeek() % 7 + 1;
}

std::array<TCell, 42> Number(const QDate &tDay)
{
    std::array<TCell, 42> vCells{};
    const QDate tFirst(tDay.year(), tDay.month(), 1);
    const int nDays = tFirst.daysInMonth();
    const int nPreviousDays = tFirst.addMonths(-1).daysInMonth();
    // Moves on with each day placed, so it is always the cell the next day belongs in.
    int nFirstCell = FirstCell(tDay);
    int nMonthDay = 1;
    int nNextMonthDay = 1;
    for (int i = 1; i <= 42; ++i) {
        TCell &cell = vCells[static_cast<std::size_t>(i - 1)];
        // Must be tested first: after the last day, i still equals nFirstCell, and the next branch
        // would go on to day 32.
        if (nMonthDay > nDays) {
            cell.nDayNumber = nNextMonthDay++;
        } else if (i == nFirstCell) {
            cell.nTag = nMonthDay;
            cell.nDayNumber = nMonthDay;
            ++nFirstCell;
            ++nMonthDay;
        } else {
            // Reached only before day 1, while nFirstCell is unchanged. For a month starting on
            // Wednesday (cell 4) after one of 31 days, cells 1 to 3 show 29, 30 and 31.
            cell.nDayNumber = nPreviousDays + i - nFirstCell + 1;
        }
    }
    return vCells;
}

// A height of 100 gives 3, as the fourth entry would leave 100 - 89 = 11; a height of 49 gives 0.
int EntriesThatFit(int nCellHeight)
{
    int n = 0;
    while (nCellHeight - (18 * (n + 1) + 17) >= 15)
        ++n;
    return n;
}

} // namespace DatebookMonthGrid
