/*
 * Turns one day's entries into panel rectangles, hour by hour. Build first counts how many places
 * each half hour needs and derives the widths, then walks the entries again with a fresh counter
 * whose value gives each panel's place from the left. Both passes use ForEachHour and
 * THalves::Count, and must go on doing so, because a place number only fits the width if both
 * count by the same rules. Full-day entries stay out of both passes and are merely listed.
 */
#include "crm/datebook/list/DatebookDayPlan.h"

#include <cmath>

namespace DatebookDayPlan {

namespace {

// Running number of places taken in each half of the 24 hours. Once an hour has held a long entry
// its halves stay level, as such an entry needs the same position in both.
struct THalves {
    std::array<int, 24> nUpper{};
    std::array<int, 24> nLower{};
    std::array<bool, 24> bComplete{};

    // Short: 1 to 30 minutes, or a negative span; long: 0 or above 30.
    void Count(int nHour, int nDuration, int nMinute)
    {
        const auto h = static_cast<std::size_t>(nHour);
        const bool bShort = (nDuration >= 1 && nDuration <= 30) || nDuration < 0;
        if (bShort) {
            // After a long entry, a short one takes a place in both halves, or the next long one
            // could not line up.
            if (bComplete[h]) {
                ++nUpper[h];
                ++nLower[h];
            } else if (nMinute >= 30) {
                ++nLower[h];
            } else {
                ++nUpper[h];
            }
            return;
        }
        ++nUpper[h];
        ++nLower[h];
        bComplete[h] = true;
        // Both halves move up to the larger count. With two short entries above and none below, a
        // long one makes 3 and 1, which becomes 3 and 3, so it stands third in either half.
        nUpper[h] = nLower[h] = std::max(nUpper[h], nLower[h]);
    }
};

// The span counted at the start hour: past the hour when the appointment
// ends in a later hour.
int StartDuration(const TSchedEntry &e)
{
    // From 09:15 to 10:05 the result is 5 - 15 + 60 = 50, a long span. An end on the full hour
    // gets no 60 added: 09:45 to 10:00 gives -45, which Count takes as short, and 09:00 to 10:00
    // gives 0, which it takes as long.
    return e.nStartHour != e.nEndHour && e.nEndMinute > 0 ? e.nEndMinute - e.nStartMinute + 60
                                                          : e.nEndMinute - e.nStartMinute;
}

// One visit per hour row the timed entry touches: the hour, duration, minute,
// end minute, end hour, start hour and whether the full text goes there.
template <typename Visit>
void ForEachHour(const TSchedEntry &e, Visit visit)
{
    // An entry from 09:15 to 11:20 is visited at 9 with its full text, at 10 as a whole hour with
    // duration 0, and at 11 with 20 minutes. One that ends at 11:00 sharp is not visited at 11.
    for (int h = 0; h < 24; ++h) {
        if (h == e.nStartHour)
            visit(h, StartDuration(e), e.nStartMinute, e.nEndMinute, e.nEndHour, e.nStartHour, true);
        else if (e.nStartHour < h && h < e.nEndHour)
            visit(h, 0, 0, 0, h, e.nStartHour, false);
        else if (h == e.nEndHour && e.nEndMinute != 0 && e.nStartHour < e.nEndHour)
            visit(h, e.nEndMinute, 0, e.nEndMinute, e.nEndHour, e.nEndHour, false);
    }
}

QString Two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

int Round(double dValue)
{
    // Relies on the floating-point rounding mode, which by default turns 2.5 into 2 and 3.5 into
    // 4.
    return static_cast<int>(std::nearbyint(dValue));
}

QString FullText(const TSchedEntry &e)
{
    return QLatin1Char(' ') + Two(e.nStartHour) + QLatin1Char('h') + Two(e.nStartMinute) + QStringLiteral(" - ") +
           Two(e.nEndHour) + QLatin1Char('h') + Two(e.nEndMinute) + QStringLiteral("  (") + e.sSubject + QLatin1Char(')');
}

QString ShortText(const TSchedEntry &e)
{
    return QLatin1Char(' ') + e.sSubject;
}

TPlan Build(const QList<TSchedEntry> &vDay, int nHourWidth, int nHourHeight, const TFilter &filter, int nMaxPanels)
{
    THalves widthPass;
    for (const TSchedEntry &e : vDay)
        if (!e.FullDay())
            ForEachHour(e, [&](int h, int d, int m, int, int, int, bool) { widthPass.Count(h, d, m); });
    std::array<int, 24> nUpperWidth{};
    std::array<int, 24> nLowerWidth{};
    for (std::size_t h = 0; h < 24; ++h) {
        // The test avoids a division by zero; an empty half keeps width 0. The 2 is the gap
        // between panels: an hour width of 300 and three places give 98.
        if (widthPass.nUpper[h] > 0)
            nUpperWidth[h] = Round(static_cast<double>(nHourWidth) / widthPass.nUpper[h]) - 2;
        if (widthPass.nLower[h] > 0)
            nLowerWidth[h] = Round(static_cast<double>(nHourWidth) / widthPass.nLower[h]) - 2;
    }

    TPlan plan;
    THalves placed;
    const int nHalf = Round(nHourHeight / 2.0);
    for (int nEntry = 0; nEntry < vDay.size(); ++nEntry) {
        const TSchedEntry &e = vDay.at(nEntry);
        if (!DatebookEntries::IsSchedStateShown(e.tState, filter.bShowActive, filter.bShowInactive, filter.bShowCanceled))
            continue;
        if (e.FullDay()) {
            plan.vFullDay.append(nEntry);
            continue;
        }
        ForEachHour(e, [&](int h, int d, int m, int nEndMinute, int nEndHour, int nStartHour, bool bFull) {
            // The limit is tested for each hour, so an entry can be cut off after some of its
            // hours. Full-day entries do not count towards it and are still collected.
            if (plan.vPanels.size() >= nMaxPanels)
                return;
            const auto i = static_cast<std::size_t>(h);
            // Counting comes before reading the place, so the first panel of a half has number 1.
            placed.Count(h, d, m);
            const bool bLower = m >= 30;
            const int nCount = bLower ? placed.nLower[i] : placed.nUpper[i];
            const int nWidth = bLower ? nLowerWidth[i] : nUpperWidth[i];
            TPanel panel;
            panel.nEntry = nEntry;
            panel.nHour = h;
            panel.bFullText = bFull;
            // A panel from the upper half fills the whole row when its entry runs on into another
            // hour or ends after minute 30. With a row of 60, the others get 29, and a lower panel
            // starts at 31.
            panel.nHeight = !bLower && (nEndHour != nStartHour || nEndMinute > 30) ? nHourHeight : nHalf - 1;
            // With a width of 98, places 1, 2 and 3 start at 1, 101 and 201, which leaves two
            // pixels between neighbours.
            panel.nLeft = (nCount - 1) * nWidth + 2 * nCount - 1;
            panel.nTop = bLower ? nHalf + 1 : 0;
            panel.nWidth = nWidth;
            plan.vPanels.append(panel);
        });
    }
    return plan;
}

} // namespace DatebookDayPlan
