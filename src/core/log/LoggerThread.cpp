#include "core/log/LoggerThread.h"

TExecLoggerThread::TExecLoggerThread(TGenericFifo &fifo, LogFileWriter writer, const QString &sThreadName)
    : drain(fifo, [fileWriter = std::move(writer)](const std::vector<QString> &lines) {
          return fileWriter.Append(lines);
      })
{
    setObjectName(sThreadName);
}

void TExecLoggerThread::RequestStop()
{
    stopRequested = true;
}

void TExecLoggerThread::run()
{
    drain.WriteUntilStopped(stopRequested);
    drain.WritePending();
}
