#include "core/util/time/DayCountDateTime.h"
#include "core/util/Util.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

QString twoDigits(qint64 n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString TUtil::SecondsToHMS(qint64 nSeconds)
{
    // A negative duration keeps its sign in front instead of inside each part.
    const QString sSign = nSeconds < 0 ? QStringLiteral("-") : QString();
    const qint64 nAbs = nSeconds < 0 ? -nSeconds : nSeconds;
    return sSign + twoDigits(nAbs / 3600) + u':' + twoDigits(nAbs % 3600 / 60) + u':' + twoDigits(nAbs % 60);
}

int TUtil::TimeToSeconds(const QString &sTime)
{
    // A time of day as the program's format settings read it: hours, minutes,
    // optional seconds and milliseconds.
    static const QRegularExpression TIME(QStringLiteral(R"(^\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d{1,3})?)?\s*$)"));
    const QRegularExpressionMatch match = TIME.match(sTime);
    if (!match.hasMatch())
        return 0;
    const int nHours = match.captured(1).toInt();
    const int nMinutes = match.captured(2).toInt();
    const int nSeconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (nHours > 23 || nMinutes > 59 || nSeconds > 59)
        return 0;
    return nHours * 3600 + nMinutes * 60 + nSeconds;
}

qint64 TUtil::DateTimeToUnixSeconds(double tDateTime)
{
    const double dSeconds = std::nearbyint((tDateTime - DayCountDateTime::UNIX_EPOCH_DAYS) * 86400.0);
    if (!std::isfinite(dSeconds) || std::fabs(dSeconds) >= 9.2e18)
        return 0;
    return static_cast<qint64>(dSeconds);
}
