// SIP user agent: how long a NOTIFY sent by the PBX (sipp) takes to reach the
// user-interface thread as text, and the resident memory of a process whose
// agent is registered and idle (with the processor time it takes then), then in
// a call.
//
// The send times come from sipp's message trace (wall clock, microseconds); the
// delivery times from the same clock in the notifyReceived handler. 37 messages a
// second keep the sends from locking onto the phase of the core's 5 ms timer.
//
// Then a burst of NOTIFYs well above what the PBX sends in normal work: how many
// reach the user-interface thread, how fast they are taken in, and the longest
// the event loop went without serving a 1 ms timer meanwhile.

#include "SipBenchTools.h"

#include "platform/sip/linphone/LinphoneUserAgent.h"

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

int burst(SipUserAgent &agent, const QString &folder, int listenPort)
{
    constexpr int Count = 3000;
    constexpr int Rate = 3000;
    std::vector<qint64> arrivals;
    arrivals.reserve(Count);
    const auto counting = QObject::connect(&agent, &SipUserAgent::notifyReceived,
                                           [&] { arrivals.push_back(nowMicros()); });
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    qint64 lastTick = nowMicros();
    std::vector<double> gaps;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = nowMicros();
        gaps.push_back((now - lastTick) / 1000.0);
        lastTick = now;
    });
    Sipp sender(folder);
    probe.start();
    lastTick = nowMicros();
    const qint64 start = lastTick;
    sender.start({"-sf", scenario("notify.xml"), "-i", "127.0.0.1", "-p", QString::number(freePort()), "-m",
                  QString::number(Count), "-r", QString::number(Rate), "-l", QString::number(Count), "-recv_timeout",
                  "5000", "-set", "agent", "1001", "-set", "viahost", "127.0.0.1",
                  QString("127.0.0.1:%1").arg(listenPort)});
    waitUntil([&] { return !sender.running(); }, 60000);
    probe.stop();
    QObject::disconnect(counting);
    if (arrivals.size() < 2 || gaps.empty()) {
        std::fprintf(stderr, "the burst did not arrive\n");
        return 1;
    }
    const double spanSeconds = (arrivals.back() - arrivals.front()) / 1e6;
    std::printf("burst of %d NOTIFYs at %d a second: %zu delivered, taken in at %.0f a second, the last %.0f ms "
                "after sipp started; the event loop's waits for a 1 ms timer: 99th percentile %.1f ms, longest %.1f ms\n",
                Count, Rate, arrivals.size(), (arrivals.size() - 1) / spanSeconds, (arrivals.back() - start) / 1000.0,
                percentile(gaps, 0.99), percentile(gaps, 1.0));
    return 0;
}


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
    const auto timing = QObject::connect(&agent, &SipUserAgent::notifyReceived, [&](const QString &message) {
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
    QObject::disconnect(timing);
    QDir(folder.path()).mkpath("burst");
    const int burstResult = burst(agent, folder.filePath("burst"), settings.listenPort);
    agent.uninitialize();
    return burstResult;
}
