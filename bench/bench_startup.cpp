// Start-up of the program to its login window, offscreen: the time from
// starting the process until its main window answers on the hand-off socket,
// which it opens right before the login window is shown. Ten runs, each from
// a copy of the built program folder with settings for the development platform.

#include "platform/os/HandOffChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

void CopyProgramFolder(const QString &sFrom, const QString &sTo)
{
    QDirIterator files(sFrom + QStringLiteral("/Lib"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sFile = files.next();
        const QString sTarget = sTo + sFile.mid(sFrom.size());
        QDir().mkpath(QFileInfo(sTarget).path());
        QFile::copy(sFile, sTarget);
    }
    QFile settings(sTo + QStringLiteral("/Lib/Config.ini"));
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write("[PANEL]\nLANGUAGE=BR\n[BD]\nPROXY=127.0.0.1\nDPORT=" +
                   qgetenv("KYT_DB_PORT").append(qEnvironmentVariableIsEmpty("KYT_DB_PORT") ? "53306" : "") + "\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString sProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../program/kytagent");
    std::vector<qint64> times;
    for (int run = 0; run < 10; ++run) {
        QTemporaryDir desktop;
        QTemporaryDir home;
        CopyProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../program"), home.path());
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
