/*
 * Picks the work interval that applies at the date and time held in MyLoginConf.tSYSDataHora. The
 * weekday's calendar text, such as "08:00-12:00;13:00-18:00", is split into intervals; the first
 * one is set as the fallback window, then a pass over the list replaces it with the first interval
 * that matches the time. An interval whose start is later than its end crosses midnight, and the
 * returned dates show on which side of it the time lies.
 */
#include "core/util/Util.h"

#include "core/records/Variables.h"

#include <QRegularExpression>

#include <optional>

namespace {

// One interval of a day's calendar text, "hh:nn[:ss]-hh:nn[:ss]".
struct CalendarInterval {
    // False for an empty item: the search skips it, yet as the first item its whole-day span still
    // serves as the fallback.
    bool bActive = false;
    QTime tStart;
    QTime tEnd;
};

std::optional<QTime> ReadWorkTime(const QString &sText)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = pattern.match(sText.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.hasCaptured(3) ? match.captured(3).toInt() : 0);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

CalendarInterval ReadInterval(const QString &sItem)
{
    const QTime tDayStart(0, 0, 0);
    const QTime tDayEnd(23, 59, 59);
    if (sItem.isEmpty())
        return {false, tDayStart, tDayEnd};
    QStringList vParts;
    TUtil::SplitDelimited(QLatin1Char('-'), sItem, vParts, true);
    // An unreadable or missing side becomes the edge of the day: "08:00" alone runs to 23:59:59.
    return {true, ReadWorkTime(vParts.value(0)).value_or(tDayStart),
            vParts.size() > 1 ? ReadWorkTime(vParts.at(1)).value_or(tDayEnd) : tDayEnd};
}

QString CalendarOf(int nDayOfWeek)
{
    switch (nDayOfWeek) {
    case Qt::Monday: return MyLoginConf.sAgenteCalendarioSeg;
    case Qt::Tuesday: return MyLoginConf.sAgenteCalendarioTer;
    case Qt::Wednesday: return MyLoginConf.sAgenteCalendarioQua;
    case Qt::Thursday: return MyLoginConf.sAgenteCalendarioQui;
    case Qt::Friday: return MyLoginConf.sAgenteCalendarioSex;
    case Qt::Saturday: return MyLoginConf.sAgenteCalendarioSab;
    // Sunday, and also the 0 that dayOfWeek() gives for an invalid date.
    default: return MyLoginConf.sAgenteCalendarioDom;
    }
}

} // namespace

bool TUtil::GetWorktimeWindow(QTime &tStartTime, QDate &tStartDate, QTime &tEndTime, QDate &tEndDate)
{
    try {
        const QTime tNow = MyLoginConf.tSYSDataHora.time();
        const QDate tToday = MyLoginConf.tSYSDataHora.date();
        const QDate tYesterday = tToday.addDays(-1);
        const QDate tTomorrow = tToday.addDays(1);
        const auto setWindow = [&](QTime tStart, QDate tFrom, QTime tEnd, QDate tTo) {
            tStartTime = tStart;
            tStartDate = tFrom;
            tEndTime = tEnd;
            tEndDate = tTo;
        };
        setWindow(tNow, tToday, tNow, tToday);

        QStringList vItems;
        SplitDelimited(QLatin1Char(';'), CalendarOf(tToday.dayOfWeek()), vItems, true);
        if (vItems.isEmpty())
            return true;
        QList<CalendarInterval> vIntervals;
        for (const QString &sItem : vItems)
            vIntervals.append(ReadInterval(sItem));

        // Outside every interval the first one stands.
        const CalendarInterval &first = vIntervals.constFirst();
        // For 22:00-06:00, a time of 23:00 gives today to tomorrow, and a time before 22:00, such
        // as 03:00 or noon, gives yesterday to today.
        if (first.tStart <= first.tEnd)
            setWindow(first.tStart, tToday, first.tEnd, tToday);
        else if (tNow >= first.tStart)
            setWindow(first.tStart, tToday, first.tEnd, tTomorrow);
        else
            setWindow(first.tStart, tYesterday, first.tEnd, tToday);

        for (const CalendarInterval &interval : vIntervals) {
            if (!interval.bActive)
                continue;
            if (interval.tStart > interval.tEnd) {
                if (tNow >= interval.tStart) {
                    setWindow(interval.tStart, tToday, interval.tEnd, tTomorrow);
                    return true;
                }
                if (tNow <= interval.tEnd) {
                    setWindow(interval.tStart, tYesterday, interval.tEnd, tToday);
                    return true;
                }
                continue;
            }
            if (tNow < interval.tStart)
                continue;
            // When tSYSData is before tToday the end is not tested: at 19:00, 08:00-12:00 is then
            // taken although it is over.
            if ((MyLoginConf.tSYSData == tToday && tNow <= interval.tEnd) || MyLoginConf.tSYSData < tToday) {
                setWindow(interval.tStart, tToday, interval.tEnd, tToday);
                return true;
            }
        }
        // A time outside every interval still returns true, with the first interval's window;
        // false means an exception.
        return true;
    } catch (...) {
        return false;
    }
}
