#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

// Date-times as the platform stores and exchanges them: days since
// 30 December 1899 with the time of day as the fraction. Before that day the
// whole part counts backwards while the fraction still counts forwards from
// midnight (-1.25 is 29 December 1899, 06:00).
class DayCountDateTime {
public:
    // 1 January 1970.
    static constexpr double UNIX_EPOCH_DAYS = 25569.0;
    static constexpr double MSECS_PER_DAY = 86400000.0;

    static QDate baseDate() { return {1899, 12, 30}; }

    // The local date and time fields taken as they are.
    static double fromQDateTime(const QDateTime &dateTime)
    {
        const double dDays = static_cast<double>(baseDate().daysTo(dateTime.date()));
        const double dFraction = dateTime.time().msecsSinceStartOfDay() / MSECS_PER_DAY;
        return dDays >= 0 ? dDays + dFraction : dDays - dFraction;
    }

    static double fromDate(const QDate &date) { return fromQDateTime(date.startOfDay()); }

    // An invalid QDateTime for values that are not finite or out of range.
    static QDateTime toQDateTime(double dValue)
    {
        if (!std::isfinite(dValue) || std::fabs(dValue) > 2.0e9)
            return {};
        const double dWhole = std::trunc(dValue);
        qint64 nMsecs = static_cast<qint64>(std::nearbyint(std::fabs(dValue - dWhole) * MSECS_PER_DAY));
        qint64 nDays = static_cast<qint64>(dWhole);
        if (nMsecs >= static_cast<qint64>(MSECS_PER_DAY)) {
            nMsecs -= static_cast<qint64>(MSECS_PER_DAY);
            nDays += dValue >= 0 ? 1 : -1;
        }
        return {baseDate().addDays(nDays), QTime::fromMSecsSinceStartOfDay(static_cast<int>(nMsecs))};
    }
};
