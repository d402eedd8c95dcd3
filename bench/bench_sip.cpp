// SIP user agent: how long a NOTIFY sent by the PBX (sipp) takes to reach the
// user-interface thread as text, and the resident memory of a process whose
// agent is registered and idle (with the processor time it takes then), then in
// a call.
//
// The send times come from sipp's message trace (wall clock, microseconds); the
// delivery times from the same clock in the notifyReceived handler. 37 messages a
// second keep the sends from locking onto the phase of the core's 5 ms timer.

#include "SipBenchTools.h"

#include "platform/sip/LinphoneUserAgent.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace SipBench;

namespace {

constexpr int Messages = 200;


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString tone = folder.filePath("tone.wav");
    writeTone(tone, 30);

    const int pbxPort = freePort();
    SipSettings settings;
    settings.listenAddress = "127.0.0.1";
    settings.listenPort = freePort();
    settings.userName = settings.login = "1001";
    settings.password = "s3cret";
    settings.displayName = "Agent 1001";
    settings.realm = "127.0.0.1";
    settings.proxy = QString("127.0.0.1:%1").arg(pbxPort);
    settings.useSoundDevice = false;
    settings.playFile = tone;

    const long before = residentKiB();
    LinphoneUserAgent agent;
    if (!agent.initialize(settings) || !agent.setUserAgent("KytAgent") || !agent.openLine(0, freePort())) {
        std::fprintf(stderr, "agent did not start (%d)\n", static_cast<int>(agent.lastFailure()));
        return 1;
    }

    // Registered and idle, then in a call.
    {
        Sipp pbx(folder.path());
        pbx.start({"-sf", scenario("answer.xml"), "-i", "127.0.0.1", "-p", QString::number(pbxPort), "-mp",
                   QString::number(freePort()), "-m", "2"});
        bool registered = false;
        QObject::connect(&agent, &SipUserAgent::registered, [&] { registered = true; });
        agent.registerToProxy(600);
        if (!waitUntil([&] { return registered; }, 5000)) {
            std::fprintf(stderr, "no registration\n");
            return 1;
        }
        const std::clock_t idleStart = std::clock();
        wait(2000);
        const double idleCpu = 100.0 * static_cast<double>(std::clock() - idleStart) / CLOCKS_PER_SEC / 2.0;
        const long idle = residentKiB();

        bool connected = false;
        QObject::connect(&agent, &SipUserAgent::connected, [&] { connected = true; });
        agent.connectCall(0, QString("sip:2001@127.0.0.1:%1").arg(pbxPort), -1, -1);
        if (!waitUntil([&] { return connected; }, 5000)) {
            std::fprintf(stderr, "no call\n");
            return 1;
        }
        wait(2000);
        const long inCall = residentKiB();
        agent.disconnectCall(0);
        pbx.finish();
        std::printf("resident memory: before the agent %ld KiB, registered and idle %ld KiB, in a call %ld KiB\n",
                    before, idle, inCall);
        std::printf("processor time while registered and idle: %.1f %% of one core\n", idleCpu);
    }

    // NOTIFY to text on the user-interface thread.
    QHash<QString, qint64> delivered;
    static const QRegularExpression id("KytRequestID: (\\d+)");
    QObject::connect(&agent, &SipUserAgent::notifyReceived, [&](const QString &message) {
        delivered.insert(id.match(message).captured(1), nowMicros());
    });
    {
        Sipp sender(folder.path());
        sender.start({"-sf", scenario("notify.xml"), "-i", "127.0.0.1", "-p", QString::number(freePort()), "-m",
                      QString::number(Messages), "-r", "37", "-set", "agent", "1001", "-set", "viahost", "127.0.0.1", "-trace_msg",
                      QString("127.0.0.1:%1").arg(settings.listenPort)});
        waitUntil([&] { return delivered.size() >= Messages; }, 30000);
        sender.finish();
    }
    const QHash<QString, qint64> sent = sendTimes(folder.path());
    std::vector<double> latencies;
    for (auto it = delivered.cbegin(); it != delivered.cend(); ++it)
        if (sent.contains(it.key()))
            latencies.push_back((it.value() - sent.value(it.key())) / 1000.0);
    if (latencies.empty()) {
        std::fprintf(stderr, "no NOTIFY matched\n");
        return 1;
    }
    std::printf("NOTIFY to text: %zu of %d delivered, median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
                latencies.size(), Messages, percentile(latencies, 0.5), percentile(latencies, 0.99),
                *std::max_element(latencies.begin(), latencies.end()));
    agent.uninitialize();
    return 0;
}
