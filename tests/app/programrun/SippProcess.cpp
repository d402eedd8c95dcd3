#include "SippProcess.h"

#include "SlowRunFactor.h"

#include <QDir>
#include <QFile>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

SippProcess::SippProcess(QString sScenarioFolder, int nSipPort)
    : sScenarios(std::move(sScenarioFolder)), nPort(nSipPort), sFolder(qEnvironmentVariable("KYTAGENT_HOME"))
{
}

SippProcess::~SippProcess()
{
    Stop();
}

void SippProcess::Start(const QString &sScenario, const QStringList &vExtra, int nCalls)
{
    Stop();
    QFile::remove(QDir(sFolder).filePath(MessageFile()));
    process = std::make_unique<QProcess>();
    process->setWorkingDirectory(sFolder);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // sipp inherits none of the program's descriptors: a copy of the agent's
    // SIP socket would keep its port bound after the agent let it go. It ends
    // with the driver, so that a driver stopped by a signal leaves no peer
    // behind on its ports.
    process->setChildProcessModifier([] {
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // The driver bounds each of its steps; sipp's own limit covers a whole
    // run, which on a machine busy with tests side by side may take several
    // times as long as alone, and longer again under the sanitizers.
    const QStringList vArguments{QStringLiteral("-sf"), QDir(sScenarios).filePath(sScenario),
                                 QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("-p"), QString::number(nPort),
                                 QStringLiteral("-mp"), QString::number(nPort + 2),
                                 QStringLiteral("-m"), QString::number(nCalls),
                                 QStringLiteral("-nostdin"), QStringLiteral("-timeout"),
                                 QStringLiteral("%1s").arg(SlowRunScaled(120000) / 1000),
                                 QStringLiteral("-timeout_error"), QStringLiteral("-trace_msg"),
                                 QStringLiteral("-message_file"), MessageFile()};
    process->start(QStringLiteral("sipp"), vArguments + vExtra);
    process->waitForStarted(5000);
}

QString SippProcess::Outcome() const
{
    if (!process || process->state() != QProcess::NotRunning)
        return QStringLiteral("running");
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
               ? QStringLiteral("ok")
               : QStringLiteral("failed %1").arg(process->exitCode());
}

QString SippProcess::Messages() const
{
    QFile log(QDir(sFolder).filePath(MessageFile()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString SippProcess::Output() const
{
    return process ? QString::fromUtf8(process->readAll()).right(1500) : QString();
}

QString SippProcess::MessageFile() const
{
    return QStringLiteral("messages-%1.log").arg(nPort);
}

QString SippProcess::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(nPort);
}

void SippProcess::Stop()
{
    if (process && process->state() != QProcess::NotRunning) {
        // A term signal lets sipp end its calls and write its logs.
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        if (!process->waitForFinished(2000))
            process->kill();
    }
}
