/*
 * Waits in short slices, checking before each one whether the program still runs; the
 * user-interface thread spends them in an event loop, other threads asleep.
 */
#include "core/db/ResponsiveWait.h"

#include "core/records/Variables.h"
#include "platform/os/NestedLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

bool ResponsiveWait::For(int nMilliseconds)
{
    // Short slices, so a close-down is noticed within one of them.
    constexpr qint64 nSlice = 50;
    const QDeadlineTimer deadline(nMilliseconds);
    auto *app = QCoreApplication::instance();
    const bool bUserInterfaceThread = app && QThread::currentThread() == app->thread();
    while (!deadline.hasExpired()) {
        if (!MyAppInfo.bIsRunning)
            return false;
        // The last slice is cut to the time left: 120 ms run as 50, 50 and 20.
        const int nStep = static_cast<int>(std::min(nSlice, deadline.remainingTime()));
        if (bUserInterfaceThread) {
            QEventLoop loop;
            QTimer::singleShot(nStep, &loop, &QEventLoop::quit);
            const NestedLoop nested;
            loop.exec();
        } else {
            QThread::msleep(static_cast<unsigned long>(nStep));
        }
    }
    // Read again, as the close-down may have begun during the last slice.
    return MyAppInfo.bIsRunning;
}
