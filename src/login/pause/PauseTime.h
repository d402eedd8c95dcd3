#pragma once

#include <QDateTime>
#include <QString>

// Pause times as whole seconds between date-times: a pause that runs past
// midnight or past a day keeps its whole length.
namespace PauseTime {

// "hh:nn:ss"; the hours go on past 23 (a day and an hour is "25:00:00").
// Negative lengths read as "00:00:00".
QString Format(qint64 nSeconds);

// A configured time of day ("hh:nn" or "hh:nn:ss") as seconds; throws
// std::runtime_error for anything else.
qint64 Parse(const QString &sTime);

// Whole seconds from one date-time to another (0 when either is unset).
qint64 Between(const QDateTime &from, const QDateTime &to);

} // namespace PauseTime
