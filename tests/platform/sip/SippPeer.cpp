/*
 * Runs sipp as a child process that plays a scenario file on localhost, and turns its exit into a
 * test result. The ports are picked at construction, start builds the command line, finish waits
 * for the exit and the destructor ends a process still running. sipp's logs go to a temporary
 * folder that is also its working directory, from where errors() gathers them for failure
 * messages.
 */
#include "SippPeer.h"

#include "FreePort.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

QString scenarioPath(const QString &name)
{
    return qEnvironmentVariable("KYT_SOURCE_DIR") + "/tests/platform/sip/scenarios/" + name;
}

}

SippPeer::SippPeer()
    : sipPort(freeUdpPort())
    , rtpPort(freeUdpPort(true))
{
    process.setWorkingDirectory(logFolder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
}

// logFolder is declared last and so destroyed first; ending sipp here keeps the folder in place
// while it still writes. SIGTERM gets 2 s before SIGKILL.
SippPeer::~SippPeer()
{
    if (process.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(2000)) {
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            process.waitForFinished(2000);
        }
    }
}

QString SippPeer::address() const
{
    return QString("127.0.0.1:%1").arg(sipPort);
}

bool SippPeer::start(const QString &scenario, const QString &target, int calls, const QStringList &variables,
                     const QStringList &extra)
{
    QStringList arguments{"-sf", scenarioPath(scenario), "-i", "127.0.0.1", "-p", QString::number(sipPort),
                          "-mp", QString::number(rtpPort), "-m", QString::number(calls), "-nostdin",
                          "-timeout", "30s", "-timeout_error", "-trace_err", "-trace_msg"};
    // Takes names and values in pairs: {"status", "486"} becomes -set status 486. A last name
    // without a value is dropped.
    for (int i = 0; i + 1 < variables.size(); i += 2)
        arguments << "-set" << variables[i] << variables[i + 1];
    arguments << extra;
    if (!target.isEmpty())
        arguments << target;
    process.start("sipp", arguments);
    return process.waitForStarted(5000);
}

bool SippPeer::finish(int timeoutMs)
{
    // On a timeout sipp keeps running and is left to the destructor.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString SippPeer::errors()
{
    QString text = QString("exit %1\n").arg(process.exitCode()) + QString::fromUtf8(process.readAll()).right(3000) + "\n";
    for (const QString &file : QDir(logFolder.path()).entryList({"*errors.log", "*messages.log"})) {
        QFile log(logFolder.filePath(file));
        if (log.open(QIODevice::ReadOnly))
            text += file + ":\n" + QString::fromUtf8(log.readAll()).right(4000) + "\n";
    }
    return text;
}
