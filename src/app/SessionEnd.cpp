#include "app/SessionEnd.h"

#include "core/log/Logger.h"
#include "platform/os/SignalNotifier.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace SessionEnd {

namespace {

const QString sSender = QStringLiteral("SessionEnd.Watch");

// Runs beside a close-down that may be stuck (a database that never answers):
// writes what the rings hold and ends the process.
void EndAfter(int nBoundMs)
{
    std::thread([nBoundMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(nBoundMs));
        WriteLogNow(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR,
                    QStringLiteral("The session end did not finish within ") + QString::number(nBoundMs) +
                        QStringLiteral(" ms; ending now."));
        StopLoggers();
        ::_exit(1);
    }).detach();
}

} // namespace

void Watch(std::function<void()> endSession, int nBoundMs)
{
    const auto onSignal = [endSession = std::move(endSession), nBoundMs, bEnding = false](int nSignal) mutable {
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                 QStringLiteral("Signal ") + QString::number(nSignal) + QStringLiteral(" received: ending the session."));
        if (std::exchange(bEnding, true))
            return;
        EndAfter(nBoundMs);
        endSession();
    };
    const auto *notifier = new SignalNotifier({SIGTERM, SIGHUP, SIGINT}, onSignal, QCoreApplication::instance());
    if (!notifier->IsWatching())
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("The end-of-session signals cannot be watched: they end the program at once."));
}

} // namespace SessionEnd
