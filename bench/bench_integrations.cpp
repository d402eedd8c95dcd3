// A group of ten HTTP GET integrations (the telephony manual moment) against
// a local server, on a thread of its own, that answers each request after
// 20 ms: the time the group takes beyond the answers' own, median of the
// runs, and the user-interface thread's longest stall meanwhile. Targets:
// under 100 ms beyond the answers, no stall of 5 ms or more.

#include "BenchTiming.h"
#include "IntegrationGroups.h"

#include "core/records/Variables.h"
#include "integrations/ValidateIntegrator.h"
#include "support/ScriptedHttpServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nIntegrations = 10;
constexpr int nAnswerMs = 20;
constexpr int nRuns = 7;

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
    return dMedian < 100 && dLongestStall < 5 ? 0 : 2;
}
