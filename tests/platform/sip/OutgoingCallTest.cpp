/*
 * Drives the agent through calls it places itself, against a sipp process that plays the called
 * side. One test covers a call that rings, is answered and is hung up by the agent; a
 * parameterized one covers refused calls. In both, sipp starts before the agent and the spies are
 * set up before connectCall, so that no early response is missed.
 */
#include "SipAgentTest.h"

#include <QTest>

class SipOutgoingCallTest : public SipAgentTest
{
};

TEST_F(SipOutgoingCallTest, AnsweredAfterRingingAndHungUpByTheAgent)
{
    ASSERT_TRUE(sipp.start("answer.xml"));
    startAgent();
    QSignalSpy provisional(&agent, &SipUserAgent::provisionalResponse);
    QSignalSpy connectedSpy(&agent, &SipUserAgent::connected);
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);

    ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1)) << int(agent.lastFailure());
    EXPECT_TRUE(agent.isLineBusy(0));
    ASSERT_TRUE(waitFor(connectedSpy)) << sipp.errors().toStdString();
    ASSERT_EQ(provisional.count(), 1);
    EXPECT_EQ(provisional[0][0].toInt(), 0);
    EXPECT_EQ(provisional[0][1].toInt(), 180);
    EXPECT_EQ(connectedSpy[0][0].toInt(), 0);

    ASSERT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
    // A call the agent hangs up itself must not come back as callEnded; the extra 100 ms of event
    // loop let a late signal show up before the count is read.
    QTest::qWait(100);
    EXPECT_EQ(ended.count(), 0);
}

struct Refusal {
    const char *status;
    int code;
    void (SipUserAgent::*signal)(int, int, const QString &);
};

class SipOutgoingCallRefusedTest : public SipOutgoingCallTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(SipOutgoingCallRefusedTest, ReportsTheStatusAndFreesTheLine)
{
    ASSERT_TRUE(sipp.start("reject.xml", {}, 1, {"status", GetParam().status}));
    startAgent();
    QSignalSpy expected(&agent, GetParam().signal);
    QSignalSpy requestFailure(&agent, &SipUserAgent::requestFailureResponse);
    QSignalSpy serverFailure(&agent, &SipUserAgent::serverFailureResponse);
    QSignalSpy generalFailure(&agent, &SipUserAgent::generalFailureResponse);
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);

    ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1));
    ASSERT_TRUE(waitFor(expected)) << sipp.errors().toStdString();
    EXPECT_EQ(expected[0][0].toInt(), 0);
    EXPECT_EQ(expected[0][1].toInt(), GetParam().code);
    // A sum of 1 means the refusal came once and through only one of the three signals: a 486 that
    // also raised generalFailureResponse would give 2.
    EXPECT_EQ(requestFailure.count() + serverFailure.count() + generalFailure.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(agent.isLineBusy(0));
    // Hanging up a line that the refusal has already freed still has to return true.
    EXPECT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sip, SipOutgoingCallRefusedTest,
                         ::testing::Values(Refusal{"486", 486, &SipUserAgent::requestFailureResponse},
                                           Refusal{"503", 503, &SipUserAgent::serverFailureResponse},
                                           Refusal{"603", 603, &SipUserAgent::generalFailureResponse}),
                         [](const auto &test) { return std::string("Status") + test.param.status; });
