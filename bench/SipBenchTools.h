#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the SIP benchmarks share: clocks, ports, a test tone, memory, waiting
// with the event loop running, percentiles and sipp processes.
namespace SipBench {

// A file of the source tree: KYT_SOURCE_DIR, else the tree above build/bench/.
QString sourceFile(const QString &path);
// A sipp scenario of the SIP layer's tests.
QString scenario(const QString &name);
// Wall clock, microseconds (the clock of sipp's message trace).
qint64 nowMicros();
int freePort();
// A 440 Hz tone, 8 kHz mono 16-bit, played as the agent's microphone.
bool writeTone(const QString &path, int seconds);
long residentKiB();
void wait(int milliseconds);
bool waitUntil(const std::function<bool()> &condition, int milliseconds);
double percentile(std::vector<double> values, double share);
// Send time (microseconds) of each NOTIFY in sipp's message trace in folder, by its request id.
QHash<QString, qint64> sendTimes(const QString &folder);

// A sipp process in a folder, bounded by its own time-out and ended by its pid.
class Sipp
{
public:
    explicit Sipp(const QString &folder, const QString &timeout = QStringLiteral("60s"));
    ~Sipp();
    bool start(const QStringList &arguments);
    void finish() { process.waitForFinished(20000); }
    bool running() const { return process.state() != QProcess::NotRunning; }

private:
    QProcess process;
    QString limit;
};

} // namespace SipBench
