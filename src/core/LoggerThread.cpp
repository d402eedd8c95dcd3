#include "core/LoggerThread.h"

#include "core/Variables.h"

TExecLoggerThread::TExecLoggerThread(TGenericFifo &fifo, LogFileWriter writer, const QString &sThreadName)
    : ring(fifo), fileWriter(std::move(writer))
{
    setObjectName(sThreadName);
}

void TExecLoggerThread::RequestStop()
{
    stopRequested = true;
}

TExecLoggerThread::PassResult TExecLoggerThread::WritePending()
{
    // Lines that could not be written go first; while they wait, new lines
    // stay in the ring, which tells the agent when it fills.
    if (pending.empty())
        ring.TakeAll(pending);
    if (pending.empty())
        return PassResult::Idle;
    if (!fileWriter.Append(pending))
        return PassResult::Failed;
    pending.clear();
    return PassResult::Wrote;
}

void TExecLoggerThread::run()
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
            msleep(250); // the disk refused: keep the lines and try again shortly
            break;
        }
    }
    WritePending();
}
