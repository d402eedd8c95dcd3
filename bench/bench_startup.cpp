// Start-up of the program to its login window, offscreen: the time from
// starting the process until its main window answers on the hand-off socket,
// which it opens right before the login window is shown. Ten runs, each from
// a copy of the built program folder with settings for the development platform.

#include "BenchProgramFolder.h"

#include "platform/os/HandOffChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString sProgram = BuiltProgramFolder() + QStringLiteral("/kytagent");
    std::vector<qint64> times;
    for (int run = 0; run < 10; ++run) {
        QTemporaryDir desktop;
        QTemporaryDir home;
        CopyProgramFolder(BuiltProgramFolder(), home.path());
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
        process.kill();
        process.waitForFinished(5000);
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up to login window, offscreen: median %.1f ms, worst %.1f ms over %zu runs\n",
                times[times.size() / 2] / 1000.0, times.back() / 1000.0, times.size());
    return 0;
}
