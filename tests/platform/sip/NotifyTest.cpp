#include "SipAgentTest.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUdpSocket>

namespace {

// The line checks the server-command reader makes on a NOTIFY text.
bool hasLine(const QString &text, const QString &pattern)
{
    for (const QString &line : text.split(QRegularExpression("\r?\n")))
        if (line.toUpper().contains(pattern.toUpper()))
            return true;
    return false;
}

bool fromThePlatform(const QString &text)
{
    return hasLine(text, "From: \"Kyt\" <sip:") || hasLine(text, "From: \"Kyt\"<sip:")
           || hasLine(text, "From:\"Kyt\"<sip:");
}

QString requestId(const QString &text)
{
    static const QRegularExpression line("KytRequestID:\\s*(\\d+)");
    return line.match(text).captured(1);
}

// A server command as the platform sends it, from a socket bound on fromPort.
QByteArray serverCommand(int number, int fromPort, int toPort)
{
    const QByteArray body = QString("KytCmnd: AgentLog\r\nKytRequestID: %1\r\nKytDest: 1001\r\n").arg(number).toLatin1();
    return QString("NOTIFY sip:1001@127.0.0.1:%1 SIP/2.0\r\n"
                   "Via: SIP/2.0/UDP 127.0.0.1:%2;branch=z9hG4bK-burst-%3\r\n"
                   "Max-Forwards: 70\r\n"
                   "From: \"Kyt\" <sip:kyt@127.0.0.1:%2>;tag=burst%3\r\n"
                   "To: <sip:1001@127.0.0.1:%1>\r\n"
                   "Call-ID: burst-%3@127.0.0.1\r\n"
                   "CSeq: 1 NOTIFY\r\n"
                   "Contact: <sip:kyt@127.0.0.1:%2>\r\n"
                   "Event: kyt-command\r\n"
                   "Subscription-State: terminated;reason=noresource\r\n"
                   "Content-Type: text/plain\r\n"
                   "Content-Length: %4\r\n\r\n")
               .arg(toPort)
               .arg(fromPort)
               .arg(number)
               .arg(body.size())
               .toLatin1()
           + body;
}

}

class SipNotifyTest : public SipAgentTest
{
};

// The peer is the address the request came from when the top Via says so
// beyond doubt; a Via whose host and "received" disagree names no peer, since
// its sender may have written both. Every address stays on the loopback.
struct NotifyPeerCase {
    const char *name;
    const char *viaHost;
    const char *received; // empty: no "received" in the Via
    const char *peer;
};

class SipNotifyPeerTest : public SipNotifyTest, public ::testing::WithParamInterface<NotifyPeerCase>
{
};

TEST_P(SipNotifyPeerTest, OutOfDialogNotifyArrivesAsTextWithItsPeerAndIsAnswered)
{
    const NotifyPeerCase &c = GetParam();
    startAgent();
    QSignalSpy notifies(&agent, &SipUserAgent::notifyReceived);
    QStringList variables{"agent", "1001", "viahost", c.viaHost};
    const bool forged = *c.received != 0;
    if (forged)
        variables << "received" << c.received;
    ASSERT_TRUE(sipp.start(forged ? "notify_received.xml" : "notify.xml", agentAddress(), 1, variables));
    ASSERT_TRUE(waitFor(notifies)) << sipp.errors().toStdString();
    // A forged "received" sends the 200 OK elsewhere.
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();

    const QString text = notifies[0][0].toString();
    EXPECT_TRUE(text.startsWith("NOTIFY sip:1001@127.0.0.1")) << text.toStdString();
    EXPECT_TRUE(fromThePlatform(text)) << text.toStdString();
    EXPECT_TRUE(hasLine(text, "To: <sip:1001@")) << text.toStdString();
    EXPECT_TRUE(hasLine(text, "Event: kyt-command"));
    const QStringList body = text.section("\r\n\r\n", 1).trimmed().split(QRegularExpression("\r?\n"));
    EXPECT_EQ(body, QStringList({"KytCmnd: AgentLog", "KytRequestID: 1", "KytDest: 1001", "KytVar: Queue: 700"}))
        << text.toStdString();
    EXPECT_EQ(notifies[0][1].toString(), c.peer);
}

INSTANTIATE_TEST_SUITE_P(Sip, SipNotifyPeerTest,
                         ::testing::Values(NotifyPeerCase{"ViaTellsTheTruth", "127.0.0.1", "", "127.0.0.1"},
                                           NotifyPeerCase{"ViaNamesAnotherHost", "127.0.0.3", "", ""},
                                           NotifyPeerCase{"ReceivedForged", "127.0.0.1", "127.0.0.2", ""}),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(SipNotifyTest, BurstOfFiftyArrivesWholeAndInOrder)
{
    startAgent();
    QSignalSpy notifies(&agent, &SipUserAgent::notifyReceived);
    ASSERT_TRUE(sipp.start("notify.xml", agentAddress(), 50, {"agent", "1001", "viahost", "127.0.0.1"},
                           {"-r", "1000", "-l", "50"}));
    ASSERT_TRUE(waitFor(notifies, 50, 10000)) << notifies.count() << " arrived\n" << sipp.errors().toStdString();
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(requestId(notifies[i][0].toString()), QString::number(i + 1));
}

// The stack takes in one datagram per iteration of its core. Messages that wait
// on the SIP socket are taken in as the event loop comes round, not one per
// tick of the core's timer: passes of the loop that never wait take them all.
TEST_F(SipNotifyTest, MessagesWaitingTogetherAreTakenInWithoutWaitingForTheCoresTimer)
{
    startAgent();
    QSignalSpy notifies(&agent, &SipUserAgent::notifyReceived);
    QUdpSocket platform;
    ASSERT_TRUE(platform.bind(QHostAddress::LocalHost, 0));
    const auto send = [&](int number) {
        const QByteArray command = serverCommand(number, platform.localPort(), agentPort);
        return platform.writeDatagram(command, QHostAddress::LocalHost, static_cast<quint16>(agentPort))
               == command.size();
    };
    // The first message a core takes in costs it more than the others.
    ASSERT_TRUE(send(1));
    ASSERT_TRUE(waitFor(notifies));
    constexpr int Waiting = 20;
    for (int i = 2; i <= Waiting + 1; ++i)
        ASSERT_TRUE(send(i));
    for (int pass = 0; pass < Waiting && notifies.count() <= Waiting; ++pass)
        QCoreApplication::processEvents();
    ASSERT_EQ(notifies.count(), Waiting + 1);
    for (int i = 0; i <= Waiting; ++i)
        EXPECT_EQ(requestId(notifies[i][0].toString()), QString::number(i + 1));
}
