#include "RtpListener.h"
#include "SipAgentTest.h"
#include "WaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class IncomingCallTestBase : public SipAgentTest
{
protected:
    // Starts the caller and answers its call on line 0; beforeCall runs once
    // the lines are open.
    void answerCall(const QString &scenario, const std::function<void()> &beforeCall = {})
    {
        startAgent();
        if (beforeCall)
            beforeCall();
        QSignalSpy incoming(&agent, &SipUserAgent::incomingCall);
        QSignalSpy ringing(&agent, &SipUserAgent::incomingCallRingingStarted);
        QSignalSpy connectedSpy(&agent, &SipUserAgent::connected);
        ASSERT_TRUE(sipp.start(scenario, agentAddress(), 1,
                               {"agent", "1001", "rtpport", QString::number(rtp.port())}));
        ASSERT_TRUE(waitFor(incoming)) << sipp.errors().toStdString();
        ASSERT_EQ(ringing.count(), 1);
        const QVariantList call = incoming[0];
        callId = call[0].toString();
        EXPECT_EQ(ringing[0][0].toString(), callId);
        EXPECT_EQ(call[1].toString(), "TEL#x#123#4#456#700#Sales#00000000042#ST1");
        EXPECT_EQ(call[2].toString(), "5511999990000");
        EXPECT_TRUE(call[3].toString().startsWith("sip:5511999990000@127.0.0.1")) << call[3].toString().toStdString();
        EXPECT_TRUE(call[4].toString().startsWith("sip:1001@127.0.0.1")) << call[4].toString().toStdString();
        EXPECT_EQ(call[5].toString(), "127.0.0.1") << "the INVITE came from the caller's address";

        ASSERT_TRUE(agent.acceptCall(0, callId, -1, -1)) << int(agent.lastFailure());
        EXPECT_EQ(connectedSpy.count(), 0) << "events wait for the event loop, never inside an operation";
        ASSERT_TRUE(waitFor(connectedSpy)) << sipp.errors().toStdString();
        EXPECT_EQ(connectedSpy[0][0].toInt(), 0);
        EXPECT_TRUE(agent.isLineBusy(0));
    }

    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        return condition();
    }

    RtpListener rtp;
    QString callId;
};

class SipIncomingCallTest : public IncomingCallTestBase
{
};

TEST_F(SipIncomingCallTest, AnsweredHeldResumedWithDigitsAndRecordingUntilTheCallerHangsUp)
{
    QSignalSpy digits(&agent, &SipUserAgent::dtmfReceived);
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);
    answerCall("incoming_full.xml");
    const QString recording = folder.filePath("call.wav");
    ASSERT_TRUE(agent.startRecording(0, recording));
    EXPECT_TRUE(agent.isRecording(0));
    QElapsedTimer recorded;
    recorded.start();

    ASSERT_TRUE(agent.setDtmfMode(SipDtmfMode::Rfc2833));
    ASSERT_TRUE(agent.sendDtmf(0, "3"));
    EXPECT_TRUE(rtp.awaitEvent(3, 3000)) << rtp.packets() << " RTP packets, none a digit 3";

    EXPECT_GT(rtp.loudness(300), 0.05) << "the tone played as the microphone";

    ASSERT_TRUE(agent.holdLine(0));
    EXPECT_TRUE(waitUntil([&] { return agent.isLineOnHold(0); }));
    QTest::qWait(300);
    ASSERT_TRUE(agent.unholdLine(0));
    EXPECT_TRUE(waitUntil([&] { return !agent.isLineOnHold(0); }));
    QTest::qWait(300);

    ASSERT_TRUE(agent.setDtmfMode(SipDtmfMode::SipInfo));
    ASSERT_TRUE(agent.sendDtmf(0, "7"));

    // The caller's digits: 1 as an RFC 2833 event, then 5 in a SIP INFO.
    QString received;
    EXPECT_TRUE(waitUntil([&] {
        received.clear();
        for (const QVariantList &digit : digits) {
            EXPECT_EQ(digit[0].toInt(), 0);
            received += digit[1].toChar();
        }
        return received.contains('1') && received.contains('5');
    })) << "digits received: " << received.toStdString();

    ASSERT_TRUE(waitFor(ended)) << sipp.errors().toStdString();
    const double callSeconds = recorded.elapsed() / 1000.0;
    EXPECT_EQ(ended[0][0].toInt(), 0);
    EXPECT_EQ(ended[0][1].value<SipCallEnd>(), SipCallEnd::Peer);
    EXPECT_FALSE(agent.isLineBusy(0));
    EXPECT_FALSE(agent.isRecording(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();

    const WaveFile wave = WaveFile::read(recording);
    ASSERT_TRUE(wave.valid);
    EXPECT_NEAR(wave.seconds, callSeconds, 0.6);
    EXPECT_GT(wave.peak, 0.05);
}

TEST_F(SipIncomingCallTest, AgentHangsUpAndTheRecordingIsCompleteAtOnce)
{
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);
    answerCall("incoming_short.xml");
    const QString recording = folder.filePath("short.wav");
    ASSERT_TRUE(agent.startRecording(0, recording));
    QTest::qWait(1500);

    ASSERT_TRUE(agent.disconnectCall(0));
    EXPECT_FALSE(agent.isLineBusy(0));
    const WaveFile wave = WaveFile::read(recording);
    ASSERT_TRUE(wave.valid);
    EXPECT_NEAR(wave.seconds, 1.5, 0.4);
    EXPECT_GT(wave.peak, 0.05);

    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(ended.count(), 0) << "the agent's own hang-up is not reported back";
    EXPECT_TRUE(agent.disconnectCall(0)) << "a free line hangs up quietly";
}

namespace {

// A socket of another program on this machine bound to 127.0.0.1:port, asking
// to share the port as a fixed-port media socket does; -1 when refused.
int sharingSocket(int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<quint16>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

// Agents side by side on one machine (a terminal server) open their lines on
// the same ports. Another program already on line 0's port leaves the call a
// port of its own, and one that binds the call's port while it talks is refused
// it, so neither takes the other's sound.
TEST_F(SipIncomingCallTest, ACallsMediaPortIsItsOwnAgainstAnotherProgramsSockets)
{
    int holder = -1;
    answerCall("incoming_short.xml", [&] { holder = sharingSocket(linePorts[0]); });
    const auto closeHolder = qScopeGuard([&] {
        if (holder >= 0)
            ::close(holder);
    });
    ASSERT_GE(holder, 0) << "nothing of the agent holds a line's port before its call";
    EXPECT_GT(rtp.loudness(300), 0.05);
    const int mediaPort = rtp.senderPort();
    ASSERT_GT(mediaPort, 0);
    EXPECT_NE(mediaPort, linePorts[0]) << "the call took the port another program holds";

    const int intruder = sharingSocket(mediaPort);
    EXPECT_LT(intruder, 0) << "another program shares the call's port " << mediaPort;
    if (intruder >= 0)
        ::close(intruder);
    EXPECT_GT(rtp.loudness(300), 0.05) << "the call goes on sending its sound";
    EXPECT_EQ(rtp.senderPort(), mediaPort);
    ASSERT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

namespace {

// This process's open descriptors: how many are sockets that asked the kernel
// for receive timestamps, and the files among them.
struct OpenDescriptors {
    int timestamping = 0;
    QStringList files;
};

OpenDescriptors openDescriptors()
{
    OpenDescriptors open;
    const QString folder = QStringLiteral("/proc/self/fd");
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        int on = 0;
        socklen_t length = sizeof on;
        if (::getsockopt(name.toInt(), SOL_SOCKET, SO_TIMESTAMP, &on, &length) == 0 && on)
            ++open.timestamping;
        const QString target = QFileInfo(folder + u'/' + name).symLinkTarget();
        if (target.startsWith(u'/'))
            open.files << target;
    }
    return open;
}

} // namespace

// Turning the kernel's receive timestamps on for a call's media sockets cost
// several milliseconds before each call could ring, and the library's own
// call-history database was read as each call came and flushed to disk as it
// ended: the agent keeps the timestamps on while it lives and opens no database.
TEST_F(SipIncomingCallTest, CallsNeitherSwitchTheKernelsTimestampsNorTouchADatabase)
{
    const int before = openDescriptors().timestamping;
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);
    answerCall("incoming_short.xml");
    EXPECT_GT(openDescriptors().timestamping, before);
    QTest::qWait(300);
    ASSERT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
    QTest::qWait(200);

    const OpenDescriptors during = openDescriptors();
    EXPECT_GT(during.timestamping, before) << "the switch stays on between calls";
    EXPECT_TRUE(during.files.filter(QStringLiteral(".db")).isEmpty()) << during.files.join(u' ').toStdString();
    ASSERT_TRUE(agent.uninitialize());
    EXPECT_EQ(openDescriptors().timestamping, before) << "and is let go with the agent";
}

// A call that stops ringing without an answer: the caller gives up, or the agent
// rejects it. Either way its ringing ends and it never reaches a line.
struct UnansweredCall {
    const char *scenario;
    bool agentRejects;
};

class SipUnansweredCallTest : public IncomingCallTestBase, public ::testing::WithParamInterface<UnansweredCall>
{
};

TEST_P(SipUnansweredCallTest, RingingStopsAndTheCallNeverReachesALine)
{
    startAgent();
    QSignalSpy incoming(&agent, &SipUserAgent::incomingCall);
    QSignalSpy stopped(&agent, &SipUserAgent::incomingCallRingingStopped);
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);
    ASSERT_TRUE(sipp.start(GetParam().scenario, agentAddress(), 1, {"agent", "1001"}));
    ASSERT_TRUE(waitFor(incoming)) << sipp.errors().toStdString();
    const QString id = incoming[0][0].toString();
    if (GetParam().agentRejects) {
        ASSERT_TRUE(agent.rejectCall(id));
    }

    ASSERT_TRUE(waitFor(stopped)) << sipp.errors().toStdString();
    EXPECT_EQ(stopped[0][0].toString(), id);
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
    EXPECT_FALSE(agent.acceptCall(0, id, -1, -1));
    // A caller who gave up is a missed call, not a wrong call id.
    EXPECT_EQ(agent.lastFailure(), GetParam().agentRejects ? SipFailure::InvalidValue : SipFailure::CallerGaveUp);
    EXPECT_FALSE(agent.isLineBusy(0));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(ended.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sip, SipUnansweredCallTest,
                         ::testing::Values(UnansweredCall{"incoming_cancel.xml", false},
                                           UnansweredCall{"incoming_rejected.xml", true}),
                         [](const auto &test) { return test.param.agentRejects ? "AgentRejects" : "CallerGivesUp"; });

// The host may shut the agent down from inside an event; what the old core had
// still to report is dropped.
TEST_F(SipIncomingCallTest, AgentShutDownFromInsideAnEvent)
{
    startAgent();
    QSignalSpy ringing(&agent, &SipUserAgent::incomingCallRingingStarted);
    QObject::connect(&agent, &SipUserAgent::incomingCall, &agent, [this] { agent.uninitialize(); });
    QSignalSpy incoming(&agent, &SipUserAgent::incomingCall);
    ASSERT_TRUE(sipp.start("incoming_cancel.xml", agentAddress(), 1, {"agent", "1001"}));
    ASSERT_TRUE(waitFor(incoming)) << sipp.errors().toStdString();
    QTest::qWait(200);
    EXPECT_FALSE(agent.isInitialized());
    EXPECT_EQ(ringing.count(), 0);
    EXPECT_TRUE(agent.initialize(settings())) << int(agent.lastFailure());
}
