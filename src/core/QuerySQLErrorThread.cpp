#include "core/QuerySQLErrorThread.h"

#include "core/QuerySQLErrorFile.h"
#include "core/Variables.h"

TExecQuerySQLErrorThread::TExecQuerySQLErrorThread(const QString &sDirectory, std::atomic<bool> &bWriting)
    : sDirectoryThread(sDirectory), writing(bWriting)
{
    setObjectName(QStringLiteral("TExecQuerySQLErrorThread"));
}

void TExecQuerySQLErrorThread::RequestStop()
{
    stopRequested = true;
}

TExecQuerySQLErrorThread::PassResult TExecQuerySQLErrorThread::WritePending()
{
    // While the disk refuses, new statements stay in the ring, so a lasting
    // failure ends in the full-ring notice instead of growing without bound.
    if (pending.empty())
        MyQuerySQLErrorFifo.TakeAll(pending);
    if (pending.empty())
        return PassResult::Idle;
    if (!QuerySQLErrorFile::Append(sDirectoryThread, pending))
        return PassResult::Failed;
    pending.clear();
    return PassResult::Wrote;
}

void TExecQuerySQLErrorThread::run()
{
    while (MyAppInfo.bIsRunning && !stopRequested) {
        switch (WritePending()) {
        case PassResult::Wrote:
            msleep(1);
            break;
        case PassResult::Idle:
            msleep(2);
            break;
        case PassResult::Failed:
            msleep(250);
            break;
        }
    }
    writing = false;
    // Close-down: write everything that waits, giving a refusing disk a few more tries.
    for (int nTry = 0; nTry < 20; ++nTry) {
        const PassResult result = WritePending();
        if (result == PassResult::Idle)
            return;
        if (result == PassResult::Failed)
            msleep(100);
    }
}
