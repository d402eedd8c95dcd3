#pragma once

#include <QProcess>

#include <csignal>

// Sends the signal only while the process runs. One that already ended has
// no id, and kill() given 0 would signal the whole process group: the test
// runner and every test beside it.
inline void SignalIfRunning(const QProcess &process, int nSignal)
{
    const qint64 nPid = process.processId();
    if (process.state() != QProcess::NotRunning && nPid > 0)
        ::kill(static_cast<pid_t>(nPid), nSignal);
}
