/*
 * Checks which signals the agent gives while it registers, refreshes, unregisters or fails to,
 * with sipp as the registrar. A first success comes as registered and a later one as reregistered,
 * and the tests wait for or count these to tell them apart. Spies are made before registerToProxy,
 * because their counts run from their creation.
 */
#include "SipAgentTest.h"

#include <QTest>

class SipRegistrationTest : public SipAgentTest
{
};

TEST_F(SipRegistrationTest, RightPasswordRegistersAndUnregisters)
{
    ASSERT_TRUE(sipp.start("registrar.xml", {}, 1, {"user", "1001", "password", "s3cret"}));
    startAgent();
    QSignalSpy trying(&agent, &SipUserAgent::registering);
    QSignalSpy success(&agent, &SipUserAgent::registered);
    QSignalSpy unregistering(&agent, &SipUserAgent::unregistering);
    QSignalSpy unregistered(&agent, &SipUserAgent::unregistered);

    ASSERT_TRUE(agent.registerToProxy(60));
    ASSERT_TRUE(waitFor(success)) << sipp.errors().toStdString();
    EXPECT_GE(trying.count(), 1);

    ASSERT_TRUE(agent.unregisterFromProxy());
    ASSERT_TRUE(waitFor(unregistered));
    EXPECT_EQ(unregistering.count(), 1);
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

TEST_F(SipRegistrationTest, WrongPasswordFailsWithTheRegistrarsStatus)
{
    // The registrar is told another password than the one settings() gives the agent, so its check
    // of the credentials fails.
    ASSERT_TRUE(sipp.start("registrar.xml", {}, 1, {"user", "1001", "password", "another"}));
    startAgent();
    QSignalSpy failed(&agent, &SipUserAgent::registrationFailedWithStatus);
    QSignalSpy success(&agent, &SipUserAgent::registered);

    ASSERT_TRUE(agent.registerToProxy(60));
    ASSERT_TRUE(waitFor(failed)) << sipp.errors().toStdString();
    EXPECT_EQ(failed[0][0].toInt(), 403);
    EXPECT_EQ(success.count(), 0);
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

// A refresh of a registered line, the stack's own before the expiry or one
// asked for, is no reconnection: only its success is reported.
TEST_F(SipRegistrationTest, RefreshesOfARegisteredLineReportOnlyTheirSuccess)
{
    ASSERT_TRUE(sipp.start("registrar_refresh.xml"));
    startAgent();
    QSignalSpy trying(&agent, &SipUserAgent::registering);
    QSignalSpy success(&agent, &SipUserAgent::registered);
    QSignalSpy tryingAgain(&agent, &SipUserAgent::reregistering);
    QSignalSpy successAgain(&agent, &SipUserAgent::reregistered);

    // A 3 s expiry makes the stack refresh by itself soon enough for the 6 s wait below; the
    // second registerToProxy then asks for a refresh outright.
    ASSERT_TRUE(agent.registerToProxy(3));
    ASSERT_TRUE(waitFor(successAgain, 1, 6000)) << "no refresh before expiry\n" << sipp.errors().toStdString();
    ASSERT_TRUE(agent.registerToProxy(3));
    // The spy still holds the first refresh, so the second is a count of 2.
    ASSERT_TRUE(waitFor(successAgain, 2)) << sipp.errors().toStdString();
    EXPECT_EQ(tryingAgain.count(), 0);
    // Both counts still stem from the first registration; a refresh that reported itself as a new
    // one would raise them to 2 or more.
    EXPECT_EQ(trying.count(), 1);
    EXPECT_EQ(success.count(), 1);
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

// The keep-alive's un-REGISTER and REGISTER of a registered line are no
// reconnection either.
TEST_F(SipRegistrationTest, AKeepAliveOfARegisteredLineReportsOnlyItsOutcome)
{
    ASSERT_TRUE(sipp.start("registrar_loop.xml", {}, 10));
    startAgent();
    QSignalSpy success(&agent, &SipUserAgent::registered);
    QSignalSpy unregistered(&agent, &SipUserAgent::unregistered);
    QSignalSpy tryingAgain(&agent, &SipUserAgent::reregistering);
    QSignalSpy successAgain(&agent, &SipUserAgent::reregistered);

    ASSERT_TRUE(agent.registerToProxy(60));
    ASSERT_TRUE(waitFor(success)) << sipp.errors().toStdString();
    ASSERT_TRUE(agent.unregisterFromProxy());
    QTest::qWait(100);
    ASSERT_TRUE(agent.registerToProxy(60));
    // The un-REGISTER is reported as usual, yet the REGISTER after it has to end in reregistered.
    ASSERT_TRUE(waitFor(successAgain)) << sipp.errors().toStdString();
    EXPECT_EQ(unregistered.count(), 1);
    EXPECT_EQ(tryingAgain.count(), 0);
    EXPECT_TRUE(agent.uninitialize());
}

// Without an answer the stack gives up only after 32 s of retransmissions;
// the test stops at the trying state.
TEST_F(SipRegistrationTest, UnreachableRegistrarIsTried)
{
    // No sipp is started here: the proxy address names a port picked for sipp on which it doesn't
    // listen, so the REGISTER gets no answer.
    startAgent();
    QSignalSpy trying(&agent, &SipUserAgent::registering);
    QSignalSpy success(&agent, &SipUserAgent::registered);
    ASSERT_TRUE(agent.registerToProxy(60));
    ASSERT_TRUE(waitFor(trying));
    QTest::qWait(300);
    EXPECT_EQ(success.count(), 0);
    EXPECT_TRUE(agent.uninitialize());
}
