/*
 * Gives the SIP benchmarks their helpers for driving sipp and measuring against it. A Sipp process
 * writes its message trace into its working folder; sendTimes reads the send times back from there
 * on the same wall-clock scale as nowMicros, so the two can be subtracted. The waiting functions
 * keep the Qt event loop running meanwhile.
 */
#include "SipBenchTools.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <numbers>

namespace SipBench {

QString sourceFile(const QString &path)
{
    QString source = qEnvironmentVariable("KYT_SOURCE_DIR");
    if (source.isEmpty())
        source = QCoreApplication::applicationDirPath() + "/../..";
    return source + "/" + path;
}

qint64 nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int freePort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. The socket closes on return, so the number is free to use but
    // not reserved.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

bool writeTone(const QString &path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 rate = 8000;
    const quint32 samples = rate * static_cast<quint32>(seconds);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36. One second
    // is 8000 samples or 16000 data bytes, so 16036 is written.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk in order: its length 16, PCM, one channel, sample rate, bytes per second,
    // bytes per frame, bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << static_cast<qint16>(12000 * std::sin(2 * std::numbers::pi * 440.0 * i / rate));
    return true;
}

long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line("VmRSS:\\s+(\\d+)");
    // Without a VmRSS line the capture is empty and the result is 0, whereas -1 means the file
    // could not be opened.
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        wait(1);
    // Asked once more so that a condition that came true during the last wait still counts. It is
    // therefore called at least twice and should have no side effects.
    return condition();
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // Nearest rank: for 50 values and a share of 0.99, 49.5 rounds up to 50, which is index 49.
    // The list must not be empty and the share must be above 0.
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(std::ceil(share * values.size())) - 1);
    return values[index];
}

Sipp::Sipp(const QString &folder, const QString &timeout)
    : limit(timeout)
{
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
}

Sipp::~Sipp()
{
    // SIGTERM goes to this process's own pid, so other sipp processes keep running; it then gets
    // two seconds to end.
    if (process.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        process.waitForFinished(2000);
    }
}

bool Sipp::start(const QStringList &arguments)
{
    process.start("sipp", arguments + QStringList{"-nostdin", "-timeout", limit});
    return process.waitForStarted(5000);
}

QString scenario(const QString &name)
{
    return sourceFile("tests/platform/sip/scenarios/" + name);
}

QHash<QString, qint64> sendTimes(const QString &folder)
{
    QHash<QString, qint64> sent;
    const QStringList logs = QDir(folder).entryList({"notify_*_messages.log"});
    if (logs.isEmpty())
        return sent;
    // Only the first matching log in the folder is read, so each run wants a folder of its own.
    QFile log(folder + "/" + logs.first());
    if (!log.open(QIODevice::ReadOnly))
        return sent;
    static const QRegularExpression stamp("^-+ (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\.(\\d{6})");
    static const QRegularExpression id("KytRequestID: (\\d+)");
    qint64 blockTime = 0;
    bool sending = false;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const auto time = stamp.match(line);
        if (time.hasMatch()) {
            const QDateTime when = QDateTime::fromString(time.captured(1), "yyyy-MM-dd HH:mm:ss");
            // The stamp is taken as local time to the second, and its six decimals are added as
            // microseconds: .250000 adds 250000.
            blockTime = when.toMSecsSinceEpoch() * 1000 + time.captured(2).toLongLong();
            // Each stamp opens a new block, and ids count only once the block proves to be a sent
            // message. A request sent again overwrites its entry, so the last send time remains.
            sending = false;
        } else if (line.startsWith("UDP message sent")) {
            sending = true;
        } else if (sending) {
            const auto request = id.match(line);
            if (request.hasMatch())
                sent.insert(request.captured(1), blockTime);
        }
    }
    return sent;
}

} // namespace SipBench
