// Start-up of the program to its login window, offscreen: the time from
// starting the process until it answers on the hand-off socket, which it opens
// on the turn of its event loop right after the login window's first paint,
// and the processor time the program spent until then (all its threads), which
// a busy machine changes far less. Ten runs, each from a copy of the program
// folder with settings for the development platform.
//   bench_startup [PROGRAM_FOLDER]   default: the built one

#include "BenchProgramFolder.h"

#include "platform/os/HandOffChannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// User and system time of the process so far, in milliseconds.
qint64 ProcessorMs(qint64 nPid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

qint64 Median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString sFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : BuiltProgramFolder();
    const QString sProgram = sFolder + QStringLiteral("/kytagent");
    std::vector<qint64> times;
    std::vector<qint64> processor;
    for (int run = 0; run < 10; ++run) {
        QTemporaryDir desktop;
        QTemporaryDir home;
        CopyProgramFolder(sFolder, home.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.path());
        environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer elapsed;
        elapsed.start();
        process.start(sProgram, {});
        const QString sSocket = desktop.path() + QStringLiteral("/QuorvelKytAgent.App");
        while (!HandOffClient::IsListening(sSocket) && elapsed.elapsed() < 20000)
            QThread::usleep(500);
        times.push_back(elapsed.nsecsElapsed() / 1000);
        processor.push_back(ProcessorMs(process.processId()));
        process.kill();
        process.waitForFinished(5000);
    }
    std::printf("start-up to the login window's first paint, offscreen: median %.1f ms, worst %.1f ms over %zu runs; "
                "processor time median %lld ms\n",
                Median(times) / 1000.0, *std::max_element(times.begin(), times.end()) / 1000.0, times.size(),
                static_cast<long long>(Median(processor)));
    return 0;
}
