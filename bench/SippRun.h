#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the SIP benchmarks share: sipp as the PBX, its message trace, the
// clock, the event loop and the figures.
namespace SippRun {

qint64 nowMicros();
int freePort();
// A scenario of the SIP layer's tests (KYT_SOURCE_DIR, or beside the build).
QString scenario(const QString &name);
long residentKiB();
// Runs the event loop for the time, or until the condition holds.
void wait(int milliseconds);
bool waitUntil(const std::function<bool()> &condition, int milliseconds);
// Send time (wall clock, microseconds) of each NOTIFY in sipp's trace in
// folder, by its request id.
QHash<QString, qint64> sendTimes(const QString &folder);
double percentile(std::vector<double> values, double share);

// A sipp process, ended by its pid.
class Sipp
{
public:
    explicit Sipp(const QString &folder);
    ~Sipp();
    Sipp(const Sipp &) = delete;
    Sipp &operator=(const Sipp &) = delete;

    bool start(const QStringList &arguments, int timeoutSeconds = 60);
    void finish(int timeoutMs = 20000);
    bool isRunning() const { return process.state() != QProcess::NotRunning; }

private:
    QProcess process;
};

}
