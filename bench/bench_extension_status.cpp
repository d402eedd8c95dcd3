// One extension-status pass for 500 colleagues against the development Redis
// (KYT_REDIS_PORT, default 56379): the records are written first, then the
// pass is timed over 50 runs. Prints the round trips of one pass and the
// median and worst pass time, beside one request per extension for comparison.

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "platform/redis/RedisClient.h"
#include "telephony/status/ExecRedisExtenInfoThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Writes the test records through a redis-cli process, builds the matching colleagues' list in
// memory and then lets the poll's own ReadPass work on both. One pass runs alone to count its
// round trips, and Time then measures repeated passes and the one-by-one reads over the same
// connection. Writer, list and slow reader all number the extensions from 20001, which is what
// ties them together.
constexpr int nExtensions = 500;
constexpr int nRuns = 50;
const QByteArray sHash = QByteArrayLiteral("data.redis_key.agent_info_by_agent");

int RedisPort()
{
    // An unset or non-numeric variable reads as 0 and so selects the default port.
    const int nPort = qEnvironmentVariableIntValue("KYT_REDIS_PORT");
    return nPort ? nPort : 56379;
}

void WriteRecords()
{
    QProcess cli;
    cli.start(QStringLiteral("redis-cli"), {QStringLiteral("-p"), QString::number(RedisPort())});
    cli.waitForStarted();
    // Deleting the hash first removes fields an earlier run may have left.
    QByteArray commands = "DEL " + sHash + "\n";
    // For n = 7 the field 20008 gets agent event 2 and SIP event 7. The single quotes keep
    // redis-cli from taking the JSON's double quotes as its own.
    for (int n = 0; n < nExtensions; ++n)
        commands += "HSET " + sHash + " " + QByteArray::number(20001 + n) +
                    " '{\"temporeal_agent_event_id\":" + QByteArray::number(n % 5) +
                    ",\"temporeal_sip_event_id\":" + QByteArray::number(n % 11) + "}'\n";
    cli.write(commands);
    // End of input is what makes redis-cli exit; without it the wait below would use up its full
    // 30 seconds.
    cli.closeWriteChannel();
    cli.waitForFinished(30000);
}

void FillList()
{
    // Replaces the whole list. Every status starts as Desconhecido, so the statuses printed at the
    // end show what the passes wrote.
    MyUserExtensionsListByTeamWithHas = {nExtensions, {}};
    for (int n = 0; n < nExtensions; ++n)
        MyUserExtensionsListByTeamWithHas.vUsers.append(
            {QString::number(20001 + n), QStringLiteral("User %1").arg(n), "1", "", "Desconhecido", ""});
}

struct TFigures {
    double dMedianMs;
    double dWorstMs;
};

// Takes any callable that returns true on success. A failed pass is reported on stderr, yet its
// time still counts.
template <typename Pass>
TFigures Time(Pass pass)
{
    std::vector<double> vMs;
    for (int n = 0; n < nRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        if (!pass())
            std::fprintf(stderr, "pass failed\n");
        vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(vMs.begin(), vMs.end());
    // With 50 runs the median is index 25, the upper of the two middle values.
    return {vMs[vMs.size() / 2], vMs.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    WriteRecords();
    FillList();
    RedisClient redis;
    if (!redis.connectTo(QStringLiteral("127.0.0.1"), RedisPort(), std::chrono::seconds(2))) {
        std::fprintf(stderr, "Redis on port %d: %s\n", RedisPort(), qPrintable(redis.lastError()));
        return 1;
    }
    // Only constructed: ReadPass is called directly on the main thread with the client opened
    // above.
    TExecRedisExtenInfoThread poll;
    // The client keeps a running total, so the difference belongs to this one pass.
    const int nBefore = redis.roundTrips();
    poll.ReadPass(redis);
    const int nRoundTrips = redis.roundTrips() - nBefore;
    const TFigures pipelined = Time([&] { return poll.ReadPass(redis); });
    // Waits for each of the 500 replies before the next request and gives up at the first failure.
    const TFigures oneByOne = Time([&] {
        for (int n = 0; n < nExtensions; ++n)
            if (!redis.readHashFields(sHash, {QByteArray::number(20001 + n)}))
                return false;
        return true;
    });
    std::printf("extensions: %d, round trips of one pass: %d\n", nExtensions, nRoundTrips);
    std::printf("pipelined pass: median %.2f ms, worst %.2f ms (%d runs)\n", pipelined.dMedianMs, pipelined.dWorstMs,
                nRuns);
    std::printf("one request per extension (reads only): median %.2f ms, worst %.2f ms\n", oneByOne.dMedianMs,
                oneByOne.dWorstMs);
    std::printf("status of 20001: %s, 20002: %s\n", qPrintable(MyUserExtensionsListByTeamWithHas.vUsers[0][4]),
                qPrintable(MyUserExtensionsListByTeamWithHas.vUsers[1][4]));
    return 0;
}
