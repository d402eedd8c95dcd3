#include "history/view360/TimelinePlan.h"

#include <algorithm>
#include <cmath>

namespace TimelinePlan {

namespace {

// The rows of one list in list order; nRows keeps to rows the list says it holds.
template <typename Each>
void ForRows(const TGeneric360ViewHistoryServices &list, Each each)
{
    const int nRows = std::min(list.nTotal, static_cast<int>(list.vServices.size()));
    for (int n = 0; n < nRows; ++n)
        each(n, list.vServices[n]);
}

qint64 WholeDays(const QDateTime &tFrom, const QDateTime &tTo)
{
    return tFrom.secsTo(tTo) / (24 * 3600);
}

} // namespace

int TPlan::TotalSize() const
{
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
    // "dd/MM/yyyy HH:mm" or "dd/MM/yyyy HH:mm:ss", read by hand: a history
    // holds thousands of rows and a format-driven parse of each is slow.
    const QStringView text = QStringView(sText).trimmed();
    if (text.size() != 16 && text.size() != 19)
        return tNow;
    const QStringView sLayout = u"00/00/0000 00:00:00";
    for (qsizetype n = 0; n < text.size(); ++n) {
        const bool bDigit = sLayout[n] == u'0';
        if (bDigit ? !text[n].isDigit() || text[n].unicode() > '9' : text[n] != sLayout[n])
            return tNow;
    }
    const auto number = [&text](qsizetype nFrom, qsizetype nLength) { return text.sliced(nFrom, nLength).toInt(); };
    const QDate date(number(6, 4), number(3, 2), number(0, 2));
    const QTime time(number(11, 2), number(14, 2), text.size() == 19 ? number(17, 2) : 0);
    const QDateTime t(date, time);
    return date.isValid() && time.isValid() && t.isValid() ? t : tNow;
}

TPlan Plan(const TGeneric360ViewHistoryServices &calls, const TGeneric360ViewHistoryServices &chats,
           const TGeneric360ViewHistoryServices &offlineMessages, const QDateTime &tNow)
{
    TPlan plan;
    plan.tEarliest = tNow;
    plan.tLatest = tNow;
    const auto add = [&plan, &tNow](const QStringList &vRow, int nRow, int nImage, bool bAgentSide, bool bFirstCall) {
        const QDateTime tWhen = RowDateTime(vRow.value(1), tNow);
        if (bFirstCall) {
            plan.tEarliest = tWhen;
            plan.tLatest = tWhen;
        } else {
            if (tWhen.date() < plan.tEarliest.date())
                plan.tEarliest = tWhen;
            if (tWhen.date() > plan.tLatest.date())
                plan.tLatest = tWhen;
        }
        plan.vBars.append({tWhen, nImage, nRow, bAgentSide});
        ++(bAgentSide ? plan.nLower : plan.nUpper);
    };
    ForRows(calls, [&](int n, const QStringList &vRow) {
        add(vRow, n, nImageCall, vRow.value(3) == u"Ativa", n == 0);
    });
    ForRows(chats, [&](int n, const QStringList &vRow) { add(vRow, n, nImageChat, vRow.value(35) == u"2", false); });
    ForRows(offlineMessages, [&](int n, const QStringList &vRow) {
        add(vRow, n, nImageOfflineMessage, vRow.value(29) == u"2", false);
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
    const auto nStep = static_cast<qint64>(std::nearbyint(static_cast<double>(nScrollMaximum) / static_cast<double>(nRangeDays)));
    return static_cast<int>(std::clamp<qint64>(nStep * k, 0, nScrollMaximum));
}

} // namespace TimelinePlan
