// Server commands: how long a NOTIFY sent by the PBX (sipp) takes to become
// its acknowledgement row in the development database (median and 99th
// percentile over 200 commands), and with "flood" a flood of 1,000 NOTIFYs a
// second for 30 seconds: drops, acknowledgements per command and resident
// memory after.
//
// Send times come from sipp's message trace (wall clock); arrival times from
// the row's called_at, on the same machine.

#include "BareConnection.h"
#include "BenchSession.h"
#include "SipBenchTools.h"

#include "core/records/Variables.h"
#include "platform/sip/linphone/LinphoneUserAgent.h"
#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <vector>

using namespace SipBench;

namespace {

// Starts the program's SIP host and command channel on the loopback address, lets sipp send it
// NOTIFYs and reads the results back from the call log table. Latency and Flood share one pattern:
// note the last row, run sipp, wait for the rows to settle, then work on the rows after that mark.
// Latency pairs each row with its send time through the request id, while Flood counts rows per id
// and sets them beside log lines, kernel counters and sipp's statistics. The channel must be
// running before either starts, and is stopped before the SIP host is deleted.
struct Ack {
    QString sRequestID;
    // Microseconds since the epoch, the unit Latency subtracts send times in.
    qint64 nMicros = 0;
};

// The acknowledgements recorded after row nAfter, oldest first.
std::vector<Ack> Acks(const QSqlDatabase &db, qint64 nAfter)
{
    QSqlQuery query(db);
    // The request id is whatever stands before the first '|' of the arguments. The timestamp keeps
    // its fraction through the multiplication: 12.345678 s becomes 12345678.
    query.prepare("SELECT SUBSTRING_INDEX(arguments, '|', 1), ROUND(UNIX_TIMESTAMP(called_at) * 1000000) FROM "
                  "tovi_kytagent_dev_call_log WHERE proc_name = 'spAPIUpdateResponse' AND id > ? ORDER BY id");
    query.addBindValue(nAfter);
    std::vector<Ack> vAcks;
    // A failed query gives an empty list, which callers cannot tell from no rows yet.
    if (query.exec())
        while (query.next())
            vAcks.push_back({query.value(0).toString(), query.value(1).toLongLong()});
    return vAcks;
}

// The mark that separates this run's rows from older ones. COALESCE turns the NULL of an empty
// table into 0, and a failed query also gives 0.
qint64 LastRow(const QSqlDatabase &db)
{
    QSqlQuery query("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log", db);
    return query.next() ? query.value(0).toLongLong() : 0;
}

// Waits until no new acknowledgement has come for two seconds.
std::vector<Ack> SettledAcks(const QSqlDatabase &db, qint64 nAfter, size_t nExpected)
{
    std::vector<Ack> vAcks = Acks(db, nAfter);
    // Two equal counts in a row end the wait, even below nExpected: counts of 150, 200 and 200
    // return 200 after two waits, while 150 and 150 return 150 after one.
    for (size_t nBefore = 0; vAcks.size() < nExpected || vAcks.size() != nBefore;) {
        nBefore = vAcks.size();
        wait(2000);
        vAcks = Acks(db, nAfter);
        if (vAcks.size() == nBefore)
            break;
    }
    return vAcks;
}

// Lines of the program's general log (where every channel's lines are copied) that hold the text.
int LogLinesWith(const QString &sText)
{
    int nLines = 0;
    // Searches the subfolders too and adds up all the files found; one that cannot be opened adds
    // nothing. A line holding the text twice still counts once.
    QDirIterator files(MyAppInfo.sAppFilePath, {"GENERAL_*.log"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd())
            nLines += QString::fromUtf8(file.readLine()).contains(sText) ? 1 : 0;
    }
    return nLines;
}

// The machine's UDP counters: datagrams delivered and datagrams the kernel dropped for a full receive buffer.
std::pair<long long, long long> UdpCounters()
{
    QFile snmp("/proc/net/snmp");
    if (!snmp.open(QIODevice::ReadOnly))
        return {-1, -1};
    QStringList vNames;
    for (const QString &sLine : QString::fromLatin1(snmp.readAll()).split('\n')) {
        if (!sLine.startsWith("Udp: "))
            continue;
        const QStringList vFields = sLine.split(' ', Qt::SkipEmptyParts);
        // The kernel writes two "Udp: " lines, names first and values second. Both keep "Udp:" as
        // field 0, so a name's index is also its value's: in "Udp: InDatagrams NoPorts" over "Udp:
        // 500 3", InDatagrams is field 1 and gives 500.
        if (vNames.isEmpty()) {
            vNames = vFields;
            continue;
        }
        return {vFields.value(vNames.indexOf("InDatagrams")).toLongLong(),
                vFields.value(vNames.indexOf("RcvbufErrors")).toLongLong()};
    }
    return {-1, -1};
}

// The named cumulative counters of sipp's last statistics row.
QHash<QString, QString> SippTotals(const QString &sStatFile)
{
    QFile stat(sStatFile);
    QHash<QString, QString> totals;
    if (!stat.open(QIODevice::ReadOnly))
        return totals;
    // Dropping empty parts removes the one after the final newline, so last() is a real row. With
    // the heading alone there are no totals yet, and the result stays empty.
    const QStringList vRows = QString::fromLatin1(stat.readAll()).split('\n', Qt::SkipEmptyParts);
    if (vRows.size() < 2)
        return totals;
    const QStringList vNames = vRows.first().split(';');
    const QStringList vValues = vRows.last().split(';');
    for (qsizetype i = 0; i < vNames.size() && i < vValues.size(); ++i)
        totals.insert(vNames[i], vValues[i]);
    return totals;
}

int Latency(const QSqlDatabase &db, const QString &folder)
{
    constexpr int Commands = 200;
    const qint64 nAfter = LastRow(db);
    Sipp sender(folder);
    // 200 commands at 37 a second take about 5.4 s, well inside the 30 s allowed below. The
    // message trace is what sendTimes reads afterwards.
    sender.start({"-sf", scenario("notify.xml"), "-i", "127.0.0.1", "-p", QString::number(freePort()), "-m",
                  QString::number(Commands), "-r", "37", "-set", "agent", "1001", "-set", "viahost", "127.0.0.1",
                  "-trace_msg", QString("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
    waitUntil([&] { return !sender.running(); }, 30000);
    const std::vector<Ack> vAcks = SettledAcks(db, nAfter, Commands);
    const QHash<QString, qint64> sent = sendTimes(folder);
    std::vector<double> vLatencies;
    for (const Ack &ack : vAcks)
        if (sent.contains(ack.sRequestID))
            vLatencies.push_back((ack.nMicros - sent.value(ack.sRequestID)) / 1000.0);
    if (vLatencies.empty()) {
        std::fprintf(stderr, "no acknowledgement matched a NOTIFY\n");
        return 1;
    }
    std::printf("NOTIFY to acknowledgement row: %zu of %d, median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
                vLatencies.size(), Commands, percentile(vLatencies, 0.5), percentile(vLatencies, 0.99),
                percentile(vLatencies, 1.0));
    return 0;
}

int Flood(const QSqlDatabase &db, const QString &folder)
{
    constexpr int Rate = 1000;
    constexpr int Seconds = 30;
    const qint64 nAfter = LastRow(db);
    const long nBefore = residentKiB();
    const auto [nDatagramsBefore, nKernelDropsBefore] = UdpCounters();
    const QString sStatFile = folder + "/flood_stat.csv";
    // The 90 s here and in the waitUntil below leave 60 s beyond the flood for the last calls to
    // end.
    Sipp sender(folder, QString::number(Seconds + 60) + QLatin1Char('s'));
    sender.start({"-sf", scenario("notify.xml"), "-i", "127.0.0.1", "-p", QString::number(freePort()), "-m",
                  QString::number(Rate * Seconds), "-r", QString::number(Rate), "-l", "2000", "-recv_timeout", "5000",
                  "-set", "agent", "1001", "-set", "viahost", "127.0.0.1", "-trace_stat", "-fd", "1", "-stf",
                  sStatFile, QString("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
    // How many the host took in each second of the flood.
    std::vector<long long> vPerSecond;
    long long nLastCount = 0;
    // The condition also does the sampling: each check waits a second and stores how far the
    // counter moved, so totals of 950 and then 1,960 are kept as 950 and 1010.
    waitUntil([&] {
        wait(1000);
        vPerSecond.push_back(MyAppInfo.nCountSIPMsgNotify - nLastCount);
        nLastCount = MyAppInfo.nCountSIPMsgNotify;
        return !sender.running();
    }, (Seconds + 60) * 1000);
    const auto [nDatagramsAfter, nKernelDropsAfter] = UdpCounters();
    const long nAfterFlood = residentKiB();
    // Drops make the number of rows unknown beforehand, so the wait rests on the count standing
    // still.
    const std::vector<Ack> vAcks = SettledAcks(db, nAfter, 1);
    // Read again after the rows settle and 10 s later, to tell memory that is given back from
    // memory that stays held.
    const long nSettled = residentKiB();
    wait(10000);
    const long nLater = residentKiB();
    QHash<QString, int> perCommand;
    // Rows for ids 7, 7 and 9 make three rows for two commands, one of them acknowledged more than
    // once.
    for (const Ack &ack : vAcks)
        ++perCommand[ack.sRequestID];
    int nTwice = 0;
    for (int nCount : perCommand)
        nTwice += nCount > 1 ? 1 : 0;
    std::printf("flood of %d NOTIFYs a second for %d s: received by the host %lld, dropped with the ring full %d, "
                "taken %d, acknowledgement rows %zu for %lld commands, acknowledged more than once %d\n",
                Rate, Seconds, static_cast<long long>(MyAppInfo.nCountSIPMsgNotify),
                LogLinesWith("FIFO FULL (SIPMsgNOTIFY)"), LogLinesWith("Command Received with Success"), vAcks.size(),
                static_cast<long long>(perCommand.size()), nTwice);
    const QHash<QString, QString> sipp = SippTotals(sStatFile);
    std::printf("sipp: calls created %s, successful %s, failed %s, retransmissions %s, timeouts %s\n",
                qPrintable(sipp.value("OutgoingCall(C)")), qPrintable(sipp.value("SuccessfulCall(C)")),
                qPrintable(sipp.value("FailedCall(C)")), qPrintable(sipp.value("Retransmissions(C)")),
                qPrintable(sipp.value("FailedMaxUDPRetrans(C)")));
    // Differences of machine-wide counters, so other programs' datagrams during the flood are
    // included.
    std::printf("machine's UDP: datagrams delivered %lld, dropped by the kernel with a full receive buffer %lld\n",
                nDatagramsAfter - nDatagramsBefore, nKernelDropsAfter - nKernelDropsBefore);
    QStringList vRates;
    for (long long n : vPerSecond)
        vRates << QString::number(n);
    std::printf("taken by the host per second: %s\n", qPrintable(vRates.join(' ')));
    std::printf("resident memory: before %ld KiB, right after %ld KiB, settled %ld KiB, 10 s later %ld KiB\n", nBefore,
                nAfterFlood, nSettled, nLater);
    return 0;
}

}

int main(int argc, char **argv)
{
    BenchSession session(argc, argv);
    const bool bFlood = argc > 1 && QString(argv[1]) == "flood";
    QTemporaryDir folder;
    BareConnection bare;
    if (!bare.Open())
        return 1;

    MyLoginConf.bLogSIPAct = true;
    // The same number that both sipp runs pass as "agent".
    MyLoginConf.sSipExten = "1001";
    MyLoginConf.sSipSecret = "s3cret";
    MyLoginConf.sSipProxyMaster = MyLoginConf.sSipProxyCurrent = "127.0.0.1";
    // Latency and Flood read this port back as sipp's target.
    MyLoginConf.nSipPort = freePort();
    MyLoginConf.nRTPPort = freePort();
    // Nothing here answers a registration: sipp sends straight to the listening port, and the
    // online state is set by hand further down.
    MyLoginConf.bRegisterToProxy = false;
    MyLoginConf.bSipAvoidInvalidRequest = true;
    MyLoginConf.bFoneAct = true;
    ValidateTelephony = new TValidateTelephony();
    Vax = new TVax(std::make_unique<LinphoneUserAgent>());
    Vax->SetListenAddress("127.0.0.1");
    if (!ValidateTelephony->EnableSIP()) {
        std::fprintf(stderr, "the SIP host did not start\n");
        return 1;
    }
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    ServerCommandChannel::Start();
    // The result is kept until the teardown is done, which runs in the reverse order of the start:
    // channel, SIP host, telephony.
    const int nResult = bFlood ? Flood(bare.Database(), folder.path()) : Latency(bare.Database(), folder.path());
    ServerCommandChannel::Stop();
    delete std::exchange(Vax, nullptr);
    delete std::exchange(ValidateTelephony, nullptr);
    return nResult;
}
