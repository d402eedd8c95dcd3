#pragma once

#include "core/log/RingDrain.h"

#include <QThread>

#include <atomic>

// The journal's writer: moves the statements waiting in MyQuerySQLErrorFifo to
// the journal file. A failed append keeps what the file did not take and is
// tried again; what still waits when the program closes is written before the
// thread ends, to the second journal when the journal refuses it.
class TExecQuerySQLErrorThread : public QThread
{
public:
    // bWriting drops when the writer leaves its loop; later statements are then written by their callers.
    TExecQuerySQLErrorThread(const QString &sDirectory, std::atomic<bool> &bWriting);

    void RequestStop();

    QString sDirectoryThread;

protected:
    void run() override;

private:
    RingDrain drain;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> &writing;
};
