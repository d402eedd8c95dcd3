#include "SipAgentTest.h"

#include <QTest>

class SipTransferTest : public SipAgentTest
{
protected:
    void connectTo(const QString &scenario, const QStringList &variables)
    {
        ASSERT_TRUE(sipp.start(scenario, {}, 1, variables));
        startAgent();
        QSignalSpy connectedSpy(&agent, &SipUserAgent::connected);
        ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1));
        ASSERT_TRUE(waitFor(connectedSpy)) << sipp.errors().toStdString();
    }
};

TEST_F(SipTransferTest, AcceptedBlindTransferReportsNoFailure)
{
    connectTo("transfer.xml", {"result", "200 OK"});
    QSignalSpy failed(&agent, &SipUserAgent::transferFailed);
    ASSERT_TRUE(agent.transferCall(0, "3001"));
    // The test knows acceptance only by silence, so it gives a failure 500 ms to appear.
    QTest::qWait(500);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

TEST_F(SipTransferTest, RefusedBlindTransferIsReportedAndTheCallGoesOn)
{
    connectTo("transfer.xml", {"result", "486 Busy Here"});
    QSignalSpy failed(&agent, &SipUserAgent::transferFailed);
    ASSERT_TRUE(agent.transferCall(0, "3001"));
    ASSERT_TRUE(waitFor(failed)) << sipp.errors().toStdString();
    EXPECT_EQ(failed[0][0].toInt(), 0);
    // A refused transfer must leave the call up, so that it can still be hung up below.
    EXPECT_TRUE(agent.isLineBusy(0));
    EXPECT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

TEST_F(SipTransferTest, TwoCallsJoinedAndJoinedAgainAfterOneLeaves)
{
    // A conference needs the Contact that registration gives the agent.
    ASSERT_TRUE(sipp.start("answer.xml", {}, 4));
    // The 4 given to sipp covers the registration and the calls to 2001, 2002 and 2003.
    startAgent();
    QSignalSpy registered(&agent, &SipUserAgent::registered);
    ASSERT_TRUE(agent.registerToProxy(60));
    ASSERT_TRUE(waitFor(registered)) << sipp.errors().toStdString();
    QSignalSpy connectedSpy(&agent, &SipUserAgent::connected);
    QSignalSpy ended(&agent, &SipUserAgent::callEnded);
    // The join resumes the held line with a re-INVITE: on a loaded machine
    // its answer takes as long as it takes.
    const auto bothTalking = [&] {
        QTest::qWaitFor([&] { return !agent.isLineOnHold(0) && !agent.isLineOnHold(1); }, 30000);
        // Being off hold doesn't prove that a call is still there, so busy is asked too. The state
        // is read afresh, which covers a wait that ran out.
        return agent.isLineBusy(0) && agent.isLineBusy(1) && !agent.isLineOnHold(0) && !agent.isLineOnHold(1);
    };

    ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1));
    ASSERT_TRUE(waitFor(connectedSpy)) << sipp.errors().toStdString();
    ASSERT_TRUE(agent.holdLine(0));
    ASSERT_TRUE(agent.connectCall(1, peerUri("2002"), -1, -1));
    ASSERT_TRUE(waitFor(connectedSpy, 2)) << sipp.errors().toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(agent.isLineOnHold(0));

    ASSERT_TRUE(agent.joinLines(0, 1)) << int(agent.lastFailure());
    EXPECT_TRUE(bothTalking());

    // The first party leaves; the second stays, and a new party joins it.
    ASSERT_TRUE(agent.disconnectCall(0));
    QTest::qWait(500);
    EXPECT_TRUE(agent.isLineBusy(1));
    ASSERT_TRUE(agent.connectCall(0, peerUri("2003"), -1, -1));
    ASSERT_TRUE(waitFor(connectedSpy, 3)) << sipp.errors().toStdString();
    ASSERT_TRUE(agent.joinLines(0, 1)) << int(agent.lastFailure());
    EXPECT_TRUE(bothTalking());
    EXPECT_EQ(ended.count(), 0);

    EXPECT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(agent.disconnectCall(1));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}
