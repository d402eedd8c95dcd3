#pragma once

#include <QDateTime>
#include <QtGlobal>

// The server's date and time as read at login, carried forward by a steady
// clock: a late or skipped tick loses no time and a change of the machine's
// clock moves nothing. A new value written by a login starts a new count.
class ServerClock
{
public:
    // Works out the current server date-time; the two writes then store it.
    void Advance();
    void WriteTime();
    void WriteDateTime();

private:
    QDateTime baseServer;
    qint64 nBaseSteadyMs = 0;
    QDateTime current;
};
