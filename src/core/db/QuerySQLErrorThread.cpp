#include "core/db/QuerySQLErrorThread.h"

#include "core/db/QuerySQLErrorFile.h"
#include "core/records/Variables.h"

TExecQuerySQLErrorThread::TExecQuerySQLErrorThread(const QString &sDirectory, std::atomic<bool> &bWriting)
    : sDirectoryThread(sDirectory),
      drain(MyQuerySQLErrorFifo,
            [this](const std::vector<QString> &lines) { return QuerySQLErrorFile::Append(sDirectoryThread, lines); }),
      writing(bWriting)
{
    setObjectName(QStringLiteral("TExecQuerySQLErrorThread"));
}

void TExecQuerySQLErrorThread::RequestStop()
{
    stopRequested = true;
}

void TExecQuerySQLErrorThread::run()
{
    drain.WriteUntilStopped(stopRequested);
    writing = false;
    // Close-down: write everything that waits, giving a refusing disk a few more tries.
    for (int nTry = 0; nTry < 20; ++nTry) {
        const RingDrain::PassResult result = drain.WritePending();
        if (result == RingDrain::PassResult::Idle)
            return;
        if (result == RingDrain::PassResult::Failed)
            msleep(100);
    }
}
