#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The user-interface thread's longest gap between 1 ms heartbeats while work runs.
class Heartbeat
{
public:
    Heartbeat();
    double LongestMs() const { return static_cast<double>(nLongest) / 1e6; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 nLast = 0;
    qint64 nLongest = 0;
};

// Runs the event loop for about nMs milliseconds.
void Pump(int nMs);
