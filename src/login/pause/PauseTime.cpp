/*
 * Converts pause lengths between seconds and text, and measures them between date-times.
 */
#include "login/pause/PauseTime.h"

#include <QTime>

#include <stdexcept>

namespace PauseTime {

QString Format(qint64 nSeconds)
{
    const qint64 nTotal = qMax<qint64>(nSeconds, 0);
    // Only minutes and seconds wrap at 60: 90061 seconds gives "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(nTotal / 3600, 2, 10, QLatin1Char('0'))
        .arg(nTotal / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(nTotal % 60, 2, 10, QLatin1Char('0'));
}

qint64 Parse(const QString &sTime)
{
    const QString sTrimmed = sTime.trimmed();
    // "08:30" fails the first format and matches the second, giving 30600. Hours end at 23, so
    // "24:00" throws.
    for (const QString &sFormat : {QStringLiteral("H:m:s"), QStringLiteral("H:m")}) {
        const QTime time = QTime::fromString(sTrimmed, sFormat);
        if (time.isValid())
            return time.msecsSinceStartOfDay() / 1000;
    }
    throw std::runtime_error("'" + sTime.toStdString() + "' is not a valid time");
}

qint64 Between(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // Part seconds are dropped: 1999 ms counts as 1.
    return from.msecsTo(to) / 1000;
}

} // namespace PauseTime
