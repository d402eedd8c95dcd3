#pragma once

#include "core/records/Fifo.h"
#include "core/log/LogFileWriter.h"
#include "core/log/RingDrain.h"

#include <QThread>

#include <atomic>

// The writer of one log channel: moves what waits in the channel's ring to the
// channel's day file. Lines it cannot write stay with it and are tried again,
// and whatever is still in the ring when the program closes is written too.
class TExecLoggerThread : public QThread
{
public:
    TExecLoggerThread(TGenericFifo &fifo, LogFileWriter writer, const QString &sThreadName);

    void RequestStop();

protected:
    void run() override;

private:
    LogFileWriter fileWriter;
    RingDrain drain;
    std::atomic<bool> stopRequested{false};
};
