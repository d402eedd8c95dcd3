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

// The peer is where the request came from, whatever host its Via names.
class SipNotifyPeerTest : public SipNotifyTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(SipNotifyPeerTest, OutOfDialogNotifyArrivesAsTextWithItsPeerAndIsAnswered)
{
    startAgent();
    QSignalSpy notifies(&agent, &SipUserAgent::notifyReceived);
    ASSERT_TRUE(sipp.start("notify.xml", agentAddress(), 1, {"agent", "1001", "viahost", GetParam()}));
    ASSERT_TRUE(waitFor(notifies)) << sipp.errors().toStdString();
    EXPECT_TRUE(sipp.finish()) << "no 200 OK: " << sipp.errors().toStdString();

    const QString text = notifies[0][0].toString();
    EXPECT_TRUE(text.startsWith("NOTIFY sip:1001@127.0.0.1")) << text.toStdString();
    EXPECT_TRUE(fromThePlatform(text)) << text.toStdString();
    EXPECT_TRUE(hasLine(text, "To: <sip:1001@")) << text.toStdString();
    EXPECT_TRUE(hasLine(text, "Event: kyt-command"));
    const QStringList body = text.section("\r\n\r\n", 1).trimmed().split(QRegularExpression("\r?\n"));
    EXPECT_EQ(body, QStringList({"KytCmnd: AgentLog", "KytRequestID: 1", "KytDest: 1001", "KytVar: Queue: 700"}))
        << text.toStdString();
    EXPECT_EQ(notifies[0][1].toString(), "127.0.0.1");
}

INSTANTIATE_TEST_SUITE_P(Sip, SipNotifyPeerTest, ::testing::Values("127.0.0.1", "192.0.2.7"),
                         [](const auto &test) { return test.index == 0 ? "ViaTellsTheTruth" : "ViaNamesAnotherHost"; });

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
