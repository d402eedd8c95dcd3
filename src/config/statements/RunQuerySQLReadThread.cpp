/*
 * Runs a select on its own thread and copies the rows into containers that the concrete thread
 * class supplies. StartQueryThread builds the text, creates the thread, sets its fields and starts
 * it; run then executes the query and calls CopyRows or ResetTarget, followed by SetReady. Ready
 * therefore means finished, not successful.
 */
#include "config/statements/RunQuerySQLReadThread.h"

#include "config/statements/StatementLog.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "core/log/Logger.h"
#include "core/log/LogLevelOn.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

// The line name drops the first letter, so "TReadThread" is logged as "ReadThread".
TRunQuerySQLReadThread::TRunQuerySQLReadThread(const QString &sName)
    : sClassName(sName), nLogType(LOG_TYPE_HELPERSQL), sLineName(sName.mid(1))
{
    setObjectName(sName);
}

void TRunQuerySQLReadThread::EmptyOnFailure()
{
    // Call this before the thread starts. The notice is taken here, while the caller's scope is
    // open, because that scope may have ended when the query fails.
    bEmptyOnFailure = true;
    failureNotice = BackgroundWriteNoticeScope::Current();
}

void TRunQuerySQLReadThread::Log(int nLevel, const QString &sText)
{
    sThreadMsgLog = sText;
    nMsgLevel = nLevel;
    WriteLog(sClassName + QStringLiteral(".Execute"), nLogType, nMsgLevel, sThreadMsgLog);
}

void TRunQuerySQLReadThread::LogAs(int nType, const QString &sName)
{
    nLogType = nType;
    sLineName = sName;
}

void TRunQuerySQLReadThread::run()
{
    guarded<bool>(sClassName + QStringLiteral(".Execute"), nLogType, QStringLiteral("Thread Execution."),
                  false, [this] {
        const QString &sName = sLineName;
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("Starting ") + sName + QStringLiteral(" Process."));
        // The thread opens its own connection, since Qt allows a database connection to be used
        // only by the thread that created it.
        DatabaseConnection conDB;
        DatabaseQuery qryDB;
        qryDB.SetSQL(sSQLQuery);
        TdtmDataTalk dataTalk;
        if (!dataTalk.Execute(conDB, qryDB, nSQLType, false, tSQLTargetDB, false)) {
            Log(LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
            // Without this flag a failed query leaves the target's previous content in place.
            if (bEmptyOnFailure) {
                ResetTarget();
                if (failureNotice)
                    ReportBackgroundWriteFailure(*failureNotice, -2);
            }
            SetReady();
            return false;
        }
        const int nRows = qryDB.RecordCount();
        if (nRows <= 0) {
            ResetTarget();
            Log(LOG_LEVEL_NOTICE, QStringLiteral("Error, Zero Fields Found."));
            SetReady();
            return false;
        }
        // Counting may have moved the cursor, so it is put back before the first row.
        qryDB.Rows().seek(QSql::BeforeFirstRow);
        CopyRows(qryDB.Rows(), nRows);
        // Comes after the copy, so that nobody is told the target is ready while it is half
        // filled.
        SetReady();
        // A large read's dump runs to tens of thousands of lines: built only when written.
        if (LogLevelOn(nLogType, LOG_LEVEL_INTENSIVE))
            Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Containers and Values Received(") + DumpTarget() + QLatin1Char(')'));
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("Finishing ") + sName + QStringLiteral(" Process, this thread will be destroyed."));
        return true;
    });
}

// Returns 0 once the thread has started, which says nothing about the query's outcome; -1 means
// empty text or a failed start.
int StartQueryThread(const QString &sRoutine, const std::function<QString()> &build, TTargetDatabase tTarget,
                     const std::function<TRunQuerySQLReadThread *()> &create)
{
    return guarded<int>(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL,
                        QStringLiteral("Get Values and Set to the Containers."), -99, [&] {
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
        const QString sSQL = build();
        if (sSQL.trimmed().isEmpty()) {
            HelperSQLLog(sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Empty SQL Text Received."));
            return -1;
        }
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Run this (Select) Query on a Thread. SQL: \"") + sSQL + QLatin1Char('"'));
        // The fields are set before the start because run reads them without a lock.
        TRunQuerySQLReadThread *thread = create();
        thread->sSQLQuery = sSQL;
        thread->nSQLType = SQL_TYPE_SELECT;
        thread->tSQLTargetDB = tTarget;
        // Freed by the user-interface thread's event loop once its body has ended.
        if (!BackgroundThreads::Start(thread)) {
            HelperSQLLog(sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, the Query Thread could not be started."));
            return -1;
        }
        HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, QStringLiteral("After Query Thread creation."));
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("After Get all Values and Set to the Containers."));
        return 0;
    });
}
