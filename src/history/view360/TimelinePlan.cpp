/*
 * Turns the three lists of a 360 view into one flat plan of bars, with the date bounds and the
 * number of bars on each side. Plan walks calls, chats and offline messages in that order, and
 * ScrollPosition and the TPlan methods work from its result alone. Nothing is kept between calls,
 * and the current time comes in as a parameter.
 */
#include "history/view360/TimelinePlan.h"

#include "core/util/time/ServiceDateText.h"

#include <algorithm>
#include <cmath>

namespace TimelinePlan {

namespace {

// The rows of one list in list order, each with its time; nRows keeps to
// rows the list says it holds. Times its reader already read are taken as
// they are.
template <typename Each>
void ForRows(const TGeneric360ViewHistoryServices &list, const QDateTime &tNow, Each each)
{
    const int nRows = std::min(list.nTotal, static_cast<int>(list.vServices.size()));
    // Ready times are used only when there is one for each row, since they are matched to rows by
    // index.
    const bool bTimesRead = list.vWhen.size() == list.vServices.size();
    for (int n = 0; n < nRows; ++n) {
        const QStringList &vRow = list.vServices[n];
        if (!bTimesRead)
            each(n, vRow, RowDateTime(vRow.value(1), tNow));
        else
            each(n, vRow, list.vWhen[n].isValid() ? list.vWhen[n] : tNow);
    }
}

// The division drops the part of a day: 47 hours count as 1 day.
qint64 WholeDays(const QDateTime &tFrom, const QDateTime &tTo)
{
    return tFrom.secsTo(tTo) / (24 * 3600);
}

} // namespace

int TPlan::TotalSize() const
{
    // The fuller side sets the size: 3 upper and 5 lower bars give 5 * 225 = 1125.
    return vBars.isEmpty() ? 0 : std::max(nUpper, nLower) * nPixelsPerBar;
}

QDateTime TPlan::LatestBar() const
{
    QDateTime tLatestBar;
    for (const TBar &bar : vBars)
        if (!tLatestBar.isValid() || bar.tWhen > tLatestBar)
            tLatestBar = bar.tWhen;
    return tLatestBar;
}

QDateTime RowDateTime(const QString &sText, const QDateTime &tNow)
{
    const QDateTime t = ReadServiceDateText(sText);
    return t.isValid() ? t : tNow;
}

TPlan Plan(const TGeneric360ViewHistoryServices &calls, const TGeneric360ViewHistoryServices &chats,
           const TGeneric360ViewHistoryServices &offlineMessages, const QDateTime &tNow)
{
    TPlan plan;
    plan.tEarliest = tNow;
    plan.tLatest = tNow;
    const auto add = [&plan](const QDateTime &tWhen, int nRow, int nImage, bool bAgentSide, bool bFirstCall) {
        // The first call replaces the bounds set to now, which is why the calls must be walked
        // before the other lists: a later reset would lose what those had widened. Without calls
        // the bounds still include now.
        if (bFirstCall) {
            plan.tEarliest = tWhen;
            plan.tLatest = tWhen;
        } else {
            // Dates are compared without the time, so a row on the same day leaves the bound as it
            // was.
            if (tWhen.date() < plan.tEarliest.date())
                plan.tEarliest = tWhen;
            if (tWhen.date() > plan.tLatest.date())
                plan.tLatest = tWhen;
        }
        plan.vBars.append({tWhen, nImage, nRow, bAgentSide});
        ++(bAgentSide ? plan.nLower : plan.nUpper);
    };
    ForRows(calls, tNow, [&](int n, const QStringList &vRow, const QDateTime &tWhen) {
        add(tWhen, n, nImageCall, vRow.value(3) == u"Ativa", n == 0);
    });
    ForRows(chats, tNow, [&](int n, const QStringList &vRow, const QDateTime &tWhen) {
        add(tWhen, n, nImageChat, vRow.value(35) == u"2", false);
    });
    ForRows(offlineMessages, tNow, [&](int n, const QStringList &vRow, const QDateTime &tWhen) {
        add(tWhen, n, nImageOfflineMessage, vRow.value(29) == u"2", false);
    });
    return plan;
}

int ScrollPosition(const TPlan &plan, int nScrollMaximum)
{
    const qint64 nRangeDays = WholeDays(plan.ShownFirst(), plan.ShownLast());
    if (!plan.HasRows() || nRangeDays <= 0)
        return nScrollMaximum;
    const qint64 nDays = WholeDays(plan.ShownFirst(), plan.LatestBar());
    const qint64 k = nDays <= 2 ? 1 : nDays - 1;
    // With bars 8 days apart the shown range is 10 days and the latest bar lies 9 days in, so k is
    // 8. A maximum of 1000 gives a step of 100 and position 800; a maximum of 15 gives 1.5,
    // rounded to 2, and the resulting 16 is held at 15.
    const auto nStep = static_cast<qint64>(std::nearbyint(static_cast<double>(nScrollMaximum) / static_cast<double>(nRangeDays)));
    return static_cast<int>(std::clamp<qint64>(nStep * k, 0, nScrollMaximum));
}

} // namespace TimelinePlan
