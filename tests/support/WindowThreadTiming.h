#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long a call on the window's thread took and how many ticks of a 50 ms
// timer the thread handled meanwhile: a call that waits without handling
// events lets none through.
struct WindowThreadTiming {
    qint64 nElapsedMs = 0;
    int nTicks = 0;
};

template <typename Call>
WindowThreadTiming TimeOnWindowThread(Call &&call)
{
    WindowThreadTiming timing;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&timing] { ++timing.nTicks; });
    tick.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    call();
    timing.nElapsedMs = elapsed.elapsed();
    return timing;
}
