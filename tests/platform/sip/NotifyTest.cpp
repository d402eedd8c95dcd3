#include "SipAgentTest.h"

#include <QRegularExpression>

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
