// A group of ten HTTP GET integrations (the telephony manual moment) against
// a local server, on a thread of its own, that answers each request after
// 20 ms: the time the group takes beyond the answers' own, median of the
// runs, and the user-interface thread's longest stall meanwhile. Targets:
// under 100 ms beyond the answers, no stall of 5 ms or more.
// Then a 200 MB setup downloaded from a local server that streams it: the
// program's resident memory may grow by less than 20 MB meanwhile.

#include "BenchTiming.h"
#include "IntegrationGroups.h"
#include "StreamingSetupServer.h"

#include "core/records/Variables.h"
#include "integrations/ValidateIntegrator.h"
#include "login/login/UpdateDownload.h"
#include "support/ScriptedHttpServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nIntegrations = 10;
constexpr int nAnswerMs = 20;
constexpr int nRuns = 7;
constexpr qint64 nSetupBytes = 200LL * 1024 * 1024;
constexpr qint64 nGrowthBoundKb = 20 * 1024;

// The server lives on its own thread, so that its work is not counted as the program's.
class ServerThread
{
public:
    ServerThread()
    {
        thread.start();
        context.moveToThread(&thread);
        QMetaObject::invokeMethod(
            &context,
            [this] {
                server = new ScriptedHttpServer();
                for (int n = 0; n < nIntegrations; ++n)
                    server->Script(QByteArray("/step") + QByteArray::number(n),
                                   ScriptedHttpServer::Answer{200, "R" + QByteArray::number(n), nAnswerMs});
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(&context, [this] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QString Url(int n) const { return server->Url(QByteArray("/step") + QByteArray::number(n) + '?'); }

private:
    QThread thread;
    QObject context;
    ScriptedHttpServer *server = nullptr;
};

// The process's resident memory in KB, from /proc.
qint64 ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Downloads the setup as the update does; the largest growth of resident
// memory seen while it arrived, in KB, or -1 when the download failed.
qint64 SetupDownloadGrowthKb()
{
    const StreamingSetupServer server(nSetupBytes);
    const QTemporaryDir folder;
    const QString sFile = folder.filePath(QStringLiteral("setup.exe"));
    const qint64 nBefore = ResidentKb();
    qint64 nLargest = nBefore;
    qint64 nNextSample = 0;
    UpdateDownload download;
    download.OnProgress = [&](qint64 nReceived, qint64) {
        if (nReceived < nNextSample)
            return;
        nNextSample = nReceived + 1024 * 1024;
        nLargest = std::max(nLargest, ResidentKb());
    };
    QString sError;
    if (!download.Run(server.Url(), sFile, 2 * nSetupBytes, sError) || !download.Keep(sError)) {
        std::printf("the setup download failed: %s\n", qPrintable(sError));
        return -1;
    }
    nLargest = std::max(nLargest, ResidentKb());
    if (QFileInfo(sFile).size() != nSetupBytes) {
        std::printf("the setup file holds %lld bytes\n", static_cast<long long>(QFileInfo(sFile).size()));
        return -1;
    }
    return nLargest - nBefore;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ServerThread server;
    MyLoginConf.bIntegradorManualPhoneAct = true;
    MyLoginConf.sSipProxyCurrent = QStringLiteral("127.0.0.1");
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.sNumber = QStringLiteral("1133");
    tel.MyTelephonyCustomerInfo.vInfo = QStringList(125);
    tel.MyTelephonyCustomerInfo.vInfo[5] = QStringLiteral("Ana Souza");
    QList<TestIntegration> vGroup;
    for (int n = 0; n < nIntegrations; ++n)
        vGroup.append({3, server.Url(n), {TestSlot(n == 0 ? QStringLiteral("CLIENTE_NOME")
                                                          : QStringLiteral("LAST_RESULT"))}});
    MyIntegradorPhoneManualConf = MakeGroup(vGroup);

    std::vector<double> vBeyond;
    double dLongestStall = 0;
    // Run 0 warms up (the network stack's first use) and is not counted.
    for (int nRun = 0; nRun <= nRuns; ++nRun) {
        const Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        if (!TValidateIntegrator::IntegratorGroup(INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_MANUAL, -1, -1)) {
            std::printf("the group did not start\n");
            return 1;
        }
        while (TValidateIntegrator::RunningGroups() > 0 && timer.elapsed() < 10000)
            Pump(1);
        const double dElapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (tel.sIntegratorLastResult != QStringLiteral("R%1").arg(nIntegrations - 1)) {
            std::printf("the group did not end with the last answer (%s)\n", qPrintable(tel.sIntegratorLastResult));
            return 1;
        }
        tel.sIntegratorLastResult.clear();
        std::printf("run %d: %.1f ms beyond the answers, longest stall %.2f ms\n", nRun,
                    dElapsed - nIntegrations * nAnswerMs, heartbeat.LongestMs());
        if (nRun == 0)
            continue;
        vBeyond.push_back(dElapsed - nIntegrations * nAnswerMs);
        dLongestStall = std::max(dLongestStall, heartbeat.LongestMs());
    }
    std::sort(vBeyond.begin(), vBeyond.end());
    const double dMedian = vBeyond[vBeyond.size() / 2];
    std::printf("group of %d GETs, beyond the answers (median of %d): %.1f ms (target < 100) %s\n", nIntegrations,
                nRuns, dMedian, dMedian < 100 ? "ok" : "OVER");
    std::printf("longest user-interface stall: %.2f ms (target < 5) %s\n", dLongestStall,
                dLongestStall < 5 ? "ok" : "OVER");

    const qint64 nGrowthKb = SetupDownloadGrowthKb();
    if (nGrowthKb < 0)
        return 1;
    std::printf("200 MB setup download, resident memory growth: %.1f MB (target < 20) %s\n",
                static_cast<double>(nGrowthKb) / 1024, nGrowthKb < nGrowthBoundKb ? "ok" : "OVER");
    return dMedian < 100 && dLongestStall < 5 && nGrowthKb < nGrowthBoundKb ? 0 : 2;
}
