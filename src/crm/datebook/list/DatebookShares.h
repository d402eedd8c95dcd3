#pragma once

#include <QString>

class DatebookTab;

// The rows of the agendas shared with the agent in the calendar's side bar:
// a check box that shows or hides the agenda, its colour and its name.
namespace DatebookShares {

// Built once, on the tab's first opening, from the share list read at login.
void Build(DatebookTab &tab);
void Free(DatebookTab &tab);

// The colour of a share row: red + 256 green + 65536 blue (each its low
// byte) when all three are 0 or more, 0xDDDDDD when one is negative, and
// nFallback when one is not a number.
long RowColour(const QString &sRed, const QString &sGreen, const QString &sBlue, long nFallback);

void chkDatebookShareClick(int nRow);
// The row's colour chosen in a box; the session's end or a forced close
// dismisses the box and waits for the click to return.
void clrDatebookShareClick(int nRow);
void clrDatebookShareChange(int nRow, long nColour);

} // namespace DatebookShares
