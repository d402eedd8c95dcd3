#pragma once

#include <QDateTime>

// The moments of the agent's working day as date-times, so that durations
// keep counting past midnight and past a day.
namespace WorkingDayClock {

// The server's date-time as the one-second timer keeps it.
QDateTime ServerNow();

// The first login of the day; it is stored as a time of day and belongs to
// the date of the current login.
QDateTime FirstLogin();

} // namespace WorkingDayClock
