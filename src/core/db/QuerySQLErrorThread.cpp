/*
 * Runs the drain on its own thread until RequestStop, then hands it to the close-down write.
 */
#include "core/db/QuerySQLErrorThread.h"

#include "core/db/QuerySQLErrorCloseDown.h"
#include "core/db/QuerySQLErrorFile.h"
#include "core/records/Variables.h"

TExecQuerySQLErrorThread::TExecQuerySQLErrorThread(const QString &sDirectory, std::atomic<bool> &bWriting)
    : sDirectoryThread(sDirectory),
      drain(MyQuerySQLErrorFifo, &QuerySQLErrorFile::Encode,
            [this](const QByteArray &bytes, bool) { return QuerySQLErrorFile::Append(sDirectoryThread, bytes); }),
      writing(bWriting)
{
    setObjectName(QStringLiteral("TExecQuerySQLErrorThread"));
}

void TExecQuerySQLErrorThread::RequestStop()
{
    // Set before the wake-up, so the woken loop finds it.
    stopRequested = true;
    drain.Wake();
}

void TExecQuerySQLErrorThread::run()
{
    drain.WriteUntilStopped(stopRequested);
    // Lowered before the last write, so callers stop relying on this thread.
    writing = false;
    WriteJournalAtCloseDown(drain, sDirectoryThread, 20);
}
