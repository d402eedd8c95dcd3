// The SIP host as the working day starts it (created by the telephony
// controller, started by the configuration check, registered with the
// development platform's registrar), with sipp calling it 100 times in turn:
//   - ringing: from sipp sending the INVITE to the line reading RINGING on the
//     user-interface thread (the host's handler has run);
//   - answer: from the host's Answer to sipp receiving the 200 OK.
// Median and 99th percentile of each (targets: ringing median under 5 ms and
// 99th percentile under 10 ms; answer median under 20 ms), and the resident
// memory of the process registered and idle (target: under 130 MB).
// Send and receive times come from sipp's message trace (wall clock,
// microseconds), the host's times from the same clock.

#include "BenchSession.h"
#include "SipBenchTools.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace SipBench;

namespace {

// Plays both ends of a call on loopback: one sipp process acts as registrar, the program's own
// telephony controller brings the host online, and a second sipp process places the calls.
// Handlers on the host's signals stamp ringing and answering, while sipp's times are read from its
// log once it has ended. The two sides are joined by call order, which works because calls never
// overlap. The registrar has to be up before the host starts, and memory is read before the first
// call.
constexpr int Calls = 100;

// First time of each INVITE sipp sent and of each 200 OK to an INVITE it
// received, in the order of the calls.
void readTrace(const QString &sFolder, std::vector<qint64> &vInviteSent, std::vector<qint64> &vOkReceived)
{
    // sipp puts its process id into the log's name, hence the wildcard. With no log the vectors
    // stay empty and the report says there are no samples.
    const QStringList vLogs = QDir(sFolder).entryList({QStringLiteral("incoming_short_*_messages.log")});
    if (vLogs.isEmpty())
        return;
    QFile log(sFolder + QStringLiteral("/") + vLogs.first());
    if (!log.open(QIODevice::ReadOnly))
        return;
    // Whole seconds and the six-digit fraction are captured apart, because QDateTime resolves no
    // finer than milliseconds.
    static const QRegularExpression stamp(QStringLiteral("^-+ (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\.(\\d{6})"));
    static const QRegularExpression callId(QStringLiteral("^Call-ID:\\s*(\\S+)"), QRegularExpression::CaseInsensitiveOption);
    QStringList vInviteSeen, vOkSeen;
    qint64 nBlockTime = 0;
    enum { Other, SentInvite, ReceivedOk } tBlock = Other;
    bool bFirstLine = false;
    bool bInviteAnswer = false;
    QString sCallId;
    // A message can be judged only when its block is over, since Call-ID and CSeq follow the start
    // line. A Call-ID already seen is a retransmission and is dropped, so the first time stands.
    const auto closeBlock = [&] {
        if (tBlock == SentInvite && !vInviteSeen.contains(sCallId)) {
            vInviteSeen << sCallId;
            vInviteSent.push_back(nBlockTime);
        } else if (tBlock == ReceivedOk && bInviteAnswer && !vOkSeen.contains(sCallId)) {
            vOkSeen << sCallId;
            vOkReceived.push_back(nBlockTime);
        }
    };
    QTextStream in(&log);
    bool bSending = false;
    while (!in.atEnd()) {
        const QString sLine = in.readLine();
        const auto time = stamp.match(sLine);
        if (time.hasMatch()) {
            closeBlock();
            const QDateTime when = QDateTime::fromString(time.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Everything is in microseconds: 1,000,000 ms with the fraction 000250 becomes
            // 1,000,000,250.
            nBlockTime = when.toMSecsSinceEpoch() * 1000 + time.captured(2).toLongLong();
            tBlock = Other;
            sCallId.clear();
            bInviteAnswer = false;
            continue;
        }
        // This line gives the direction; the start line of the message itself is the next one that
        // is not empty.
        if (sLine.startsWith(QStringLiteral("UDP message sent")) || sLine.startsWith(QStringLiteral("UDP message received"))) {
            bSending = sLine.startsWith(QStringLiteral("UDP message sent"));
            bFirstLine = true;
            continue;
        }
        if (bFirstLine && !sLine.isEmpty()) {
            bFirstLine = false;
            // Anything but a sent INVITE or a received 200 leaves the block as Other, which
            // closeBlock ignores.
            if (bSending && sLine.startsWith(QStringLiteral("INVITE ")))
                tBlock = SentInvite;
            else if (!bSending && sLine.startsWith(QStringLiteral("SIP/2.0 200")))
                tBlock = ReceivedOk;
            continue;
        }
        const auto id = callId.match(sLine);
        if (id.hasMatch())
            sCallId = id.captured(1);
        // A 200 OK may answer another request, such as BYE; CSeq names the request it belongs to.
        // In a sent INVITE the flag is set too, without effect.
        if (sLine.startsWith(QStringLiteral("CSeq:"), Qt::CaseInsensitive) && sLine.contains(QStringLiteral("INVITE")))
            bInviteAnswer = true;
    }
    // The last block has no time stamp after it to close it.
    closeBlock();
}

void configureAgent(int nPbxPort)
{
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    // Extension and password must equal the line main writes to users.csv, from which the
    // registrar takes its users.
    MyLoginConf.sSipExten = QStringLiteral("2001");
    MyLoginConf.sSipSecret = QStringLiteral("Sip#2001-demo");
    MyLoginConf.sSipProxyMaster = QStringLiteral("127.0.0.1:%1").arg(nPbxPort);
    MyLoginConf.sSipProxySlave = MyLoginConf.sSipProxyMaster;
    MyLoginConf.sSipProxyCurrent = MyLoginConf.sSipProxyMaster;
    MyLoginConf.nSipPort = freePort();
    // Clears the lowest bit, 40001 becoming 40000, because RTP by convention takes an even port
    // and RTCP the odd one above it.
    MyLoginConf.nRTPPort = freePort() & ~1;
    MyLoginConf.bRegisterToProxy = true;
    MyLoginConf.nSipRegisterToProxyTime = 600;
    MyLoginConf.bSipAvoidInvalidRequest = true;
    MyLoginConf.MyCodecsInfo = TCodecsInfo{CODEC_G711ULAW, CODEC_G711ALAW, CODEC_NULL, CODEC_NULL, CODEC_NULL};
    MyLoginConf.tDTMF = DTMF_OUTBAND;
    MyAppControl.MyTelephonyInfo.nMicVol = 5;
    MyAppControl.MyTelephonyInfo.nSpkVol = 5;
    MyAppControl.MyTelephonyInfo.nDTMFVol = 5;
    MyAppControl.MyTelephonyInfo.nRingVol = 10;
    MyFilaChamadasAtivas = TFilaChamadasAtivas{1, {{QStringLiteral("700")}, {QStringLiteral("Sales")}}, QStringLiteral("700")};
}

// A 99th-percentile target of 0 means none.
void report(const char *sWhat, const std::vector<double> &vMs, double dMedianTarget, double dP99Target = 0)
{
    if (vMs.empty()) {
        std::printf("%-40s no samples\n", sWhat);
        return;
    }
    const double dMedian = percentile(vMs, 0.5);
    const double dP99 = percentile(vMs, 0.99);
    // Both limits are strict and both must hold: for ringing, a median of 4 ms with a 99th
    // percentile of 11 ms is NOT met.
    const bool bMet = dMedian < dMedianTarget && (dP99Target <= 0 || dP99 < dP99Target);
    std::printf("%-40s %5zu calls  median %7.2f ms  p99 %7.2f ms  (target median < %.0f ms", sWhat, vMs.size(),
                dMedian, dP99, dMedianTarget);
    if (dP99Target > 0)
        std::printf(", p99 < %.0f ms", dP99Target);
    std::printf(": %s)\n", bMet ? "met" : "NOT met");
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    MyAppInfo.bIsRunning = true;
    QTemporaryDir folder;
    const QString sTone = folder.filePath(QStringLiteral("tone.wav"));
    writeTone(sTone, 30);
    QFile users(folder.filePath(QStringLiteral("users.csv")));
    if (!users.open(QIODevice::WriteOnly) || users.write("USERS\n2001;Sip#2001-demo\n") < 0)
        return 1;
    // Closing flushes the buffered lines to disk before the registrar process reads them.
    users.close();

    const int nPbxPort = freePort();
    configureAgent(nPbxPort);
    // Started ahead of the host, so that something listens on nPbxPort when the host registers.
    Sipp registrar(folder.path(), QStringLiteral("120s"));
    registrar.start({"-sf", sourceFile(QStringLiteral("tools/sip-peer/registrar.xml")), "-i", "127.0.0.1", "-p",
                     QString::number(nPbxPort), "-inf", "users.csv", "-infindex", "users.csv", "0"});

    ValidateTelephony = new TValidateTelephony();
    if (ValidateTelephony->CreateSipHost() != TSipHostStart::Created)
        return 1;
    // Address and sound file are set between creating the host and VerifySIPConf, which brings it
    // online.
    Vax->SetListenAddress(QStringLiteral("127.0.0.1"));
    Vax->SetPlayFileInsteadOfSoundDevice(sTone);
    ValidateTelephony->VerifySIPConf();
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    if (!waitUntil([&] { return tel.tSIPState == STATE_ONLINE; }, 10000)) {
        std::fprintf(stderr, "the host did not register (state %d)\n", static_cast<int>(tel.tSIPState));
        return 1;
    }
    // The condition is never true, so this simply lets 3 seconds pass for the host to settle
    // before its memory is read.
    waitUntil([] { return false; }, 3000);
    const long nIdleKiB = residentKiB();

    // Each call: ringing is stamped once the host's handler ran; 10 ms later
    // the agent answers; 30 ms after the connection the agent hangs up.
    std::vector<qint64> vRinging, vAnswered;
    int nNotRinging = 0;
    // Qt runs slots in the order they were connected, and the host's own was connected earlier.
    // Should the line still not read RINGING, the call is only counted, neither stamped nor
    // answered.
    QObject::connect(&Vax->Agent(), &SipUserAgent::incomingCall, [&] {
        const qint64 nNow = nowMicros();
        if (tel.tSIPState != STATE_RINGING) {
            ++nNotRinging;
            return;
        }
        vRinging.push_back(nNow);
        QTimer::singleShot(10, [&] {
            // Stamped before Answer, so the host's own work in answering is part of the measured
            // time.
            vAnswered.push_back(nowMicros());
            ValidateTelephony->Answer();
        });
    });
    QObject::connect(&Vax->Agent(), &SipUserAgent::connected, [&] {
        QTimer::singleShot(30, [] { ValidateTelephony->HangUp(false, false, BY_AGENT); });
    });

    Sipp caller(folder.path(), QStringLiteral("120s"));
    // One call at a time (-l 1), at most 8 started per second, and sipp ends by itself after 100
    // (-m). -trace_msg writes the log that readTrace needs.
    caller.start({"-sf", sourceFile(QStringLiteral("tests/platform/sip/scenarios/incoming_short.xml")), "-i",
                  "127.0.0.1", "-p", QString::number(freePort()), "-mp", QString::number(freePort()), "-m",
                  QString::number(Calls), "-l", "1", "-r", "8", "-set", "agent", "2001", "-set", "rtpport",
                  QString::number(freePort()), "-trace_msg", QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
    waitUntil([&] { return !caller.running(); }, 100000);
    waitUntil([] { return false; }, 200);

    std::vector<qint64> vInviteSent, vOkReceived;
    // Read only after sipp has ended, when its log is complete.
    readTrace(folder.path(), vInviteSent, vOkReceived);
    std::vector<double> vRingMs, vAnswerMs;
    // Sample i pairs the i-th INVITE with the i-th ringing, which holds while every INVITE rang;
    // the counts printed below show whether it did. Sent at 1,000,000 and rung at 1,003,200 gives
    // 3.2 ms.
    for (size_t i = 0; i < std::min(vInviteSent.size(), vRinging.size()); ++i)
        vRingMs.push_back((vRinging[i] - vInviteSent[i]) / 1000.0);
    for (size_t i = 0; i < std::min(vOkReceived.size(), vAnswered.size()); ++i)
        vAnswerMs.push_back((vOkReceived[i] - vAnswered[i]) / 1000.0);

    std::printf("SIP host over liblinphone, sipp on loopback, %d calls one at a time\n", Calls);
    std::printf("INVITEs sent %zu, rung %zu, not ringing %d, answered %zu, 200 OK received %zu\n",
                vInviteSent.size(), vRinging.size(), nNotRinging, vAnswered.size(), vOkReceived.size());
    report("INVITE sent -> RINGING on the UI thread", vRingMs, 5, 10);
    report("Answer -> 200 OK received by sipp", vAnswerMs, 20);
    // The limit is 133,120 KiB; 122,880 KiB prints as 120.0 MB and is met.
    std::printf("%-40s %7.1f MB  (target < 130 MB: %s)\n", "resident, registered and idle", nIdleKiB / 1024.0,
                nIdleKiB < 130 * 1024 ? "met" : "NOT met");

    // SIP is shut down while the host still exists, then the host is deleted, then the controller
    // that created it. Each pointer is cleared at once, so nothing later can follow it to freed
    // memory.
    ValidateTelephony->DisableSIP();
    delete Vax;
    Vax = nullptr;
    delete ValidateTelephony;
    ValidateTelephony = nullptr;
    return 0;
}
