/*
 * Runs one channel's RingDrain on its own thread: passes until a stop, then one last pass.
 */
#include "core/log/LoggerThread.h"

TExecLoggerThread::TExecLoggerThread(TGenericFifo &fifo, LogFileWriter writer, const QString &sThreadName)
    : fileWriter(std::move(writer)),
      drain(fifo, &LogFileWriter::Encode,
            [this](const QByteArray &bytes, bool bContinuesLine) { return fileWriter.Append(bytes, bContinuesLine); })
{
    setObjectName(sThreadName);
}

void TExecLoggerThread::RequestStop()
{
    // Set before the wake, so the woken writer finds it raised.
    stopRequested = true;
    drain.Wake();
}

void TExecLoggerThread::run()
{
    drain.WriteUntilStopped(stopRequested);
    drain.WritePending();
}
