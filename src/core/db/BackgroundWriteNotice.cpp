/*
 * Ties a notice to the code running on a thread and, when a background write fails, logs it and
 * shows it in the tray. Scopes form a chain through a thread-local pointer, and Current returns a
 * copy of the innermost notice, which can outlive its scope.
 */
#include "core/db/BackgroundWriteNotice.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "platform/os/EventDoor.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/notices/Notifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

thread_local const BackgroundWriteNoticeScope *currentScope = nullptr;

const BackgroundWriteNoticeScope *&CurrentScope()
{
    return currentScope;
}

// A balloon of five seconds stays up six.
constexpr int nTrayTimeoutMs = 6000;
// A database that went away fails every write at once: one notice tells it.
constexpr qint64 nNoticeIntervalMs = 1000;

void ShowOnInterfaceThread(const BackgroundWriteNotice &notice, const QString &sText)
{
    WriteLog(notice.sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
    static QElapsedTimer lastShown;
    // The log line above is written for each failure, the balloon is not. A skipped one does not
    // restart the timer: failures at 0, 600 and 1100 ms show balloons at 0 and 1100.
    if (lastShown.isValid() && lastShown.elapsed() < nNoticeIntervalMs)
        return;
    lastShown.start();
    Notifier::Instance().ShowTrayMessage(Notifier::TrayKind::Error, Tr(untTranslate::PROGRAM_TITLE), sText,
                                         nTrayTimeoutMs);
}

} // namespace

BackgroundWriteNoticeScope::BackgroundWriteNoticeScope(BackgroundWriteNotice notice_)
    : outer(currentScope), notice(std::move(notice_))
{
    currentScope = this;
    // A write of what a box's loop runs meanwhile tells its own failure.
    NestedLoop::PutAsideInEveryLoop(CurrentScope);
}

BackgroundWriteNoticeScope::~BackgroundWriteNoticeScope()
{
    // Brings back the scope around this one, so scopes must end in the reverse order of their
    // start.
    currentScope = outer;
}

std::optional<BackgroundWriteNotice> BackgroundWriteNoticeScope::Current()
{
    if (!currentScope)
        return std::nullopt;
    return currentScope->notice;
}

void ReportBackgroundWriteFailure(const BackgroundWriteNotice &notice, int nCode)
{
    const QString sText = notice.sMessage + QString::number(nCode);
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        // Without an application object there is no event loop to show a balloon, so the log line
        // is all that remains.
        WriteLog(notice.sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
        return;
    }
    EventDoor::Post([notice, sText] { ShowOnInterfaceThread(notice, sText); });
}
