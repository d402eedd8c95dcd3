/*
 * Runs a query on its own thread and reports through two shared flags, leaving the updating flag
 * set on success for the timer step that builds the view.
 */
#include "ui/shell/reads/BackgroundReadThread.h"

#include "core/log/Logger.h"
#include "core/util/BackgroundThreads.h"

#include <QThread>

#include <exception>

namespace {

bool RunQuery(const std::function<bool()> &query)
{
    try {
        return query();
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("BackgroundReadThread.Execute"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) + QStringLiteral(" during Execute Process."));
    } catch (...) {
        WriteLog(QStringLiteral("BackgroundReadThread.Execute"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: unknown exception during Execute Process."));
    }
    return false;
}

} // namespace

bool BackgroundReadThread::Start(SharedFlag &bUpdating, SharedFlag &bReady, std::function<bool()> query)
{
    if (bUpdating)
        return false;
    // Cleared before bUpdating is set, or the timer could take the last read's ready flag for this
    // one's.
    bReady = false;
    bUpdating = true;
    // The flags are captured by reference, so they must outlive the thread.
    QThread *thread = QThread::create([&bUpdating, &bReady, query = std::move(query)] {
        if (RunQuery(query))
            bReady = true;
        else
            bUpdating = false;
    });
    BackgroundThreads::Start(thread);
    return true;
}
