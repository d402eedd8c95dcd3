#include "app/SessionEnd.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/os/EventDoor.h"
#include "platform/os/SignalNotifier.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <memory>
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

// The desktop's session manager ends a session by asking the application to
// quit. A quit while the program still runs is the session's end (the
// program's own close-down drops the running flag before it quits), so the
// working day ends as at a signal instead of the windows being asked to close.
class QuitWatch : public QObject
{
public:
    QuitWatch(std::function<void()> onQuit, QObject *parent) : QObject(parent), quit(std::move(onQuit)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit || !MyAppInfo.bIsRunning)
            return false;
        quit();
        return true;
    }

private:
    std::function<void()> quit;
};

} // namespace

void Watch(std::function<void()> endSession, int nBoundMs)
{
    auto end = [endSession = std::move(endSession), nBoundMs, bEnding = false](const QString &sWhy) mutable {
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sWhy + QStringLiteral(": ending the session."));
        if (std::exchange(bEnding, true))
            return;
        EndAfter(nBoundMs);
        EventDoor::PostEndingBoxes(endSession);
    };
    auto shared = std::make_shared<decltype(end)>(std::move(end));
    const auto onSignal = [shared](int nSignal) {
        (*shared)(QStringLiteral("Signal ") + QString::number(nSignal) + QStringLiteral(" received"));
    };
    QCoreApplication::instance()->installEventFilter(new QuitWatch(
        [shared] { (*shared)(QStringLiteral("The desktop session asked the program to quit")); },
        QCoreApplication::instance()));
    const auto *notifier = new SignalNotifier({SIGTERM, SIGHUP, SIGINT}, onSignal, QCoreApplication::instance());
    if (!notifier->IsWatching())
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("The end-of-session signals cannot be watched: they end the program at once."));
}

} // namespace SessionEnd
