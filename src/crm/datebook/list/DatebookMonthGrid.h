#pragma once

#include <QDate>

#include <array>

// The month view's 42 day cells, six weeks of seven from Sunday: the shown
// month's days carry their day number, the grey days of the previous and
// next month -1.
namespace DatebookMonthGrid {

struct TCell {
    int nTag = -1;       // day of the shown month, or -1
    int nDayNumber = 0;  // the number the cell shows
};

// Cell (1-based) of the month's first day: a month that begins on a Sunday starts in cell 1.
int FirstCell(const QDate &tDay);

std::array<TCell, 42> Number(const QDate &tDay);

// How many entries fit in a cell of the height before the "more" label
// takes the rest: entry n (from 1) fits while height - (18 n + 17) >= 15.
int EntriesThatFit(int nCellHeight);

} // namespace DatebookMonthGrid
