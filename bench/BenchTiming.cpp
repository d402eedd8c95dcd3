/*
 * Records the longest time between two timer ticks, each handled by the event loop. A block shows
 * up only at the first tick after it, so the loop has to run again, as Pump makes it, before
 * LongestMs is read.
 */
#include "BenchTiming.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

Heartbeat::Heartbeat()
{
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        const qint64 nNow = clock.nsecsElapsed();
        nLongest = std::max(nLongest, nNow - nLast);
        nLast = nNow;
    });
    clock.start();
    nLast = clock.nsecsElapsed();
    timer.start();
}

void Pump(int nMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nMs) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}
