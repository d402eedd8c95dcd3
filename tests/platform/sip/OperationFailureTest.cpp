/*
 * Drives the agent into operations it has to refuse and checks both the false result and the code
 * lastFailure() then gives. The first tests occupy the listen port in different ways before
 * initialize() runs. A table of single operations follows, run against an agent with one open
 * line. The last tests need sipp as the far end: one brings two calls up before trying to join
 * them, the other leaves the judging of the codec offer to the scenario.
 */
#include "SipAgentTest.h"

#include "FreePort.h"

#include <QUdpSocket>

#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class SipOperationFailureTest : public SipAgentTest
{
};

TEST_F(SipOperationFailureTest, TakenListenPortIsRefused)
{
    // Lives until the test ends, so the port stays taken throughout the attempt to initialise.
    QUdpSocket squatter;
    ASSERT_TRUE(squatter.bind(QHostAddress::LocalHost, static_cast<quint16>(agentPort)));
    EXPECT_FALSE(agent.initialize(settings()));
    EXPECT_EQ(agent.lastFailure(), SipFailure::LocalPortTaken);
    EXPECT_FALSE(agent.isInitialized());
}

namespace {

// A socket bound to every address with address and port reuse, as the SIP
// library binds its own; -1 when it could not bind.
int reusingSocketOn(int port)
{
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Both options are set before bind, because the kernel weighs them when it decides whether a
    // port may be shared.
    const int on = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    // The caller owns the descriptor and has to close it to free the port.
    return descriptor;
}

} // namespace

// Two agents on one machine: the second must not take the first's port,
// whose socket allows reuse, and share its datagrams.
TEST_F(SipOperationFailureTest, AListenPortAnotherAgentHoldsIsRefused)
{
    // A second agent beside the fixture's, started from the same settings so that both want the
    // same port.
    LinphoneUserAgent first;
    ASSERT_TRUE(first.initialize(settings()));
    EXPECT_FALSE(agent.initialize(settings()));
    EXPECT_EQ(agent.lastFailure(), SipFailure::LocalPortTaken);
    // The refused attempt must not disturb the agent that already holds the port.
    EXPECT_TRUE(first.isInitialized());
}

// The port is held by a socket that allows reuse: another agent's, or the
// agent's own inherited by a program it started. (A call's media port is
// chosen as the call begins: see the incoming calls' tests.)
TEST_F(SipOperationFailureTest, AListenPortHeldByASocketThatAllowsReuseIsRefused)
{
    const int held = reusingSocketOn(agentPort);
    ASSERT_GE(held, 0);
    EXPECT_FALSE(agent.initialize(settings()));
    EXPECT_EQ(agent.lastFailure(), SipFailure::LocalPortTaken);
    ::close(held);
    // With the same settings and the port free again it succeeds, so the held socket alone caused
    // the refusal, and a refused agent can be initialised later.
    EXPECT_TRUE(agent.initialize(settings()));
}

TEST_F(SipOperationFailureTest, NothingWorksBeforeInitialisation)
{
    // The fixture's agent is used as constructed, with neither initialize() nor startAgent()
    // called.
    EXPECT_FALSE(agent.registerToProxy(60));
    EXPECT_EQ(agent.lastFailure(), SipFailure::NotInitialized);
    EXPECT_FALSE(agent.connectCall(0, peerUri("2001"), -1, -1));
    EXPECT_EQ(agent.lastFailure(), SipFailure::NotInitialized);
}

TEST_F(SipOperationFailureTest, MissingAudioDevicesAreNamed)
{
    SipSettings wanted = settings();
    wanted.useSoundDevice = true;
    ASSERT_TRUE(agent.initialize(wanted));
    ASSERT_TRUE(agent.openLine(0, freeUdpPort(true)));
    // Indices start at 0, so each count is also the first index past the end: with two microphones
    // 0 and 1 exist and 2 names none. This holds on a machine without any device too, where index
    // 0 is already missing.
    const int inputs = agent.audioInputDeviceCount();
    const int outputs = agent.audioOutputDeviceCount();
    EXPECT_EQ(agent.audioInputDeviceName(inputs), QString());

    // Only one side gets a missing index at a time, the other stays -1, so the code tells which
    // device was at fault.
    EXPECT_FALSE(agent.connectCall(0, peerUri("2001"), inputs, -1));
    EXPECT_EQ(agent.lastFailure(), SipFailure::MicrophoneUnavailable);
    EXPECT_FALSE(agent.connectCall(0, peerUri("2001"), -1, outputs));
    EXPECT_EQ(agent.lastFailure(), SipFailure::SpeakerUnavailable);
    // A call refused for its device must leave the line free.
    EXPECT_FALSE(agent.isLineBusy(0));
}

// One row of the table: the operation gets an initialised agent and must return false, leaving
// failure as the last code. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct RefusedOperation {
    const char *name;
    std::function<bool(SipUserAgent &)> operation;
    SipFailure failure;
};

class SipRefusedOperationTest : public SipAgentTest, public ::testing::WithParamInterface<RefusedOperation>
{
};

// Line 0 is open and free, line 1 is closed.
TEST_P(SipRefusedOperationTest, AnswersFalseWithItsCode)
{
    ASSERT_TRUE(agent.initialize(settings()));
    ASSERT_TRUE(agent.openLine(0, freeUdpPort(true)));
    EXPECT_FALSE(GetParam().operation(agent));
    EXPECT_EQ(agent.lastFailure(), GetParam().failure);
}

// Each row runs as a test of its own with a new fixture, so a call begun in one cannot make a line
// busy in another.
INSTANTIATE_TEST_SUITE_P(
    Sip, SipRefusedOperationTest,
    ::testing::Values(
        RefusedOperation{"LineOutOfRange", [](SipUserAgent &a) { return a.connectCall(2, "sip:1@127.0.0.1", -1, -1); },
                         SipFailure::InvalidLine},
        RefusedOperation{"ClosedLine", [](SipUserAgent &a) { return a.connectCall(1, "sip:1@127.0.0.1", -1, -1); },
                         SipFailure::LineNotOpen},
        RefusedOperation{"BusyLine",
                         [](SipUserAgent &a) {
                             // The second call runs only if the first was accepted. Should the
                             // first fail, the lambda still returns false, but the code would not
                             // be LineBusy and the row fails. No event loop runs between the two,
                             // so the line has to count as busy as soon as connectCall() returns.
                             return a.connectCall(0, "sip:1@127.0.0.1:9", -1, -1)
                                    && a.connectCall(0, "sip:2@127.0.0.1:9", -1, -1);
                         },
                         SipFailure::LineBusy},
        RefusedOperation{"BadUri", [](SipUserAgent &a) { return a.connectCall(0, "sip:", -1, -1); },
                         SipFailure::InvalidUri},
        RefusedOperation{"HoldWithoutCall", [](SipUserAgent &a) { return a.holdLine(0); },
                         SipFailure::LineNotInCall},
        RefusedOperation{"DigitsWithoutCall", [](SipUserAgent &a) { return a.sendDtmf(0, "1"); },
                         SipFailure::LineNotInCall},
        RefusedOperation{"RecordingWithoutCall", [](SipUserAgent &a) { return a.startRecording(0, "/tmp/x.wav"); },
                         SipFailure::LineNotInCall},
        RefusedOperation{"UnknownCallId", [](SipUserAgent &a) { return a.acceptCall(0, "no-such-call", -1, -1); },
                         SipFailure::InvalidValue},
        RefusedOperation{"RejectUnknownCallId", [](SipUserAgent &a) { return a.rejectCall("no-such-call"); },
                         SipFailure::InvalidValue},
        RefusedOperation{"Ilbc", [](SipUserAgent &a) { return a.selectCodec(SipCodec::Ilbc); },
                         SipFailure::CodecNotSupported},
        RefusedOperation{"LoudSpeaker", [](SipUserAgent &a) { return a.setSpeakerVolume(256); },
                         SipFailure::InvalidValue},
        RefusedOperation{"QosAboveHighest", [](SipUserAgent &a) { return a.activateSipQos(6); },
                         SipFailure::InvalidValue},
        RefusedOperation{"RtpPortOutOfRange", [](SipUserAgent &a) { return a.openLine(1, 70000); },
                         SipFailure::InvalidValue}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(SipOperationFailureTest, JoiningNeedsARegistration)
{
    // The 2 lets sipp take both calls of this test.
    ASSERT_TRUE(sipp.start("answer.xml", {}, 2));
    startAgent();
    QSignalSpy connectedSpy(&agent, &SipUserAgent::connected);
    ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1));
    ASSERT_TRUE(waitFor(connectedSpy)) << sipp.errors().toStdString();
    ASSERT_TRUE(agent.connectCall(1, peerUri("2002"), -1, -1));
    // The spy's count includes the first call, so 2 means that both lines are connected.
    ASSERT_TRUE(waitFor(connectedSpy, 2)) << sipp.errors().toStdString();
    // Both lines are in a call and registerToProxy() was never called, which leaves the
    // registration as what is lacking.
    EXPECT_FALSE(agent.joinLines(0, 1));
    EXPECT_EQ(agent.lastFailure(), SipFailure::NotInitialized);
    // Both calls are hung up first so that sipp can complete its scenario before finish() checks
    // it.
    EXPECT_TRUE(agent.disconnectCall(0));
    EXPECT_TRUE(agent.disconnectCall(1));
    EXPECT_TRUE(sipp.finish()) << sipp.errors().toStdString();
}

TEST_F(SipOperationFailureTest, CodecsAreOfferedInTheOrderSelected)
{
    ASSERT_TRUE(sipp.start("codec_offer.xml"));
    startAgent();
    // Starting from an empty selection makes the offer depend on the next two calls alone: A-law
    // first, then mu-law.
    ASSERT_TRUE(agent.deselectAllCodecs());
    ASSERT_TRUE(agent.selectCodec(SipCodec::G711ALaw));
    ASSERT_TRUE(agent.selectCodec(SipCodec::G711ULaw));
    // Set up before the call so that the refusal cannot be missed.
    QSignalSpy declined(&agent, &SipUserAgent::generalFailureResponse);
    ASSERT_TRUE(agent.connectCall(0, peerUri("2001"), -1, -1));
    ASSERT_TRUE(waitFor(declined)) << sipp.errors().toStdString();
    EXPECT_TRUE(sipp.finish()) << "offer not as selected: " << sipp.errors().toStdString();
}
