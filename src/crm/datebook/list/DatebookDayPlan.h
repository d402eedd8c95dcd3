#pragma once

#include "crm/datebook/list/DatebookEntries.h"

#include <QList>

#include <array>

// The day view's plan: every hour row is split into an upper half (minutes
// 0-29) and a lower half (30-59); the entries of a half sit side by side,
// and one that covers the whole hour takes a place in both halves. The
// widths come from a counting pass over every timed appointment of the day,
// whatever its state, so that each panel is placed once.
namespace DatebookDayPlan {

struct TPanel {
    int nEntry = 0; // index into the day's entries
    int nHour = 0;
    int nLeft = 0;
    int nTop = 0;
    int nWidth = 0;
    int nHeight = 0;
    // The first hour's panel carries the times and subject; the others the subject only.
    bool bFullText = false;
};

struct TPlan {
    QList<TPanel> vPanels;
    // Entries of the full-day band, in list order.
    QList<int> vFullDay;
};

struct TFilter {
    bool bShowActive = false;
    bool bShowInactive = false;
    bool bShowCanceled = false;
};

// The day's entries in list order, the width and height of an hour row's
// entry area. At most nMaxPanels panels are planned.
TPlan Build(const QList<TSchedEntry> &vDay, int nHourWidth, int nHourHeight, const TFilter &filter,
            int nMaxPanels = 1440);

// " 09h15 - 10h00  (subject)" and " subject".
QString FullText(const TSchedEntry &entry);
QString ShortText(const TSchedEntry &entry);

// Rounds to the nearest integer, a half to the even neighbour.
int Round(double dValue);

} // namespace DatebookDayPlan
