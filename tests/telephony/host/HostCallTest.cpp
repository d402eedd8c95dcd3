#include "HostFixture.h"

#include "core/records/TimerRecords.h"
#include "core/validate/Validate.h"
#include "platform/os/Clock.h"
#include "platform/os/NestedLoop.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

class HostCallTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        StartRegisteredHost();
    }

    void Talk()
    {
        Tel().sNumber = "2002";
        Tel().tCallDirection = CALL_OUTGOING;
        ASSERT_TRUE(Vax->Dial(0, "2002"));
        emit fake->connected(0);
        ASSERT_EQ(Tel().tSIPState, STATE_INCALL);
    }
};

TEST_F(HostCallTest, DialledCallIsAnsweredAndHungUpWithItsHistory)
{
    Talk();
    EXPECT_TRUE(fake->calls.contains("connectCall 0 sip:2002@127.0.0.1"));
    EXPECT_EQ(Tel().MyOutgoingCallInfo.sSIPDialStatus, "ANSWERED");
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_FALSE(Tel().bInHangupProcess);

    const QStringList vHistory = CallHistory();
    ASSERT_EQ(vHistory.size(), 3) << vHistory.join('\n').toStdString();
    EXPECT_TRUE(vHistory[0].contains("|TEL_CALL|DIAL|"));
    EXPECT_TRUE(vHistory[1].contains("|TEL_CALL|ANSWER|"));
    // Disconnected by the agent (1), after 0 seconds.
    EXPECT_TRUE(vHistory[2].contains("|TEL_CALL|HANGUP|||||1|||0|")) << vHistory[2].toStdString();
}

namespace {

void RequestFailure(SipUserAgent &agent, int nStatus)
{
    emit agent.requestFailureResponse(0, nStatus, "reason");
}

void ServerFailure(SipUserAgent &agent, int nStatus)
{
    emit agent.serverFailureResponse(0, nStatus, "reason");
}

void GeneralFailure(SipUserAgent &agent, int nStatus)
{
    emit agent.generalFailureResponse(0, nStatus, "reason");
}

} // namespace

// The dial failure each final answer means.
struct DialOutcome {
    int nStatus;
    // Raises the answer on line 0 (a plain function: the table holds no
    // pointers to members).
    void (*answer)(SipUserAgent &, int nStatus);
    TSIPState_OPT tState;
    const char *sStatus;
};

class HostDialOutcomeTest : public HostCallTest, public ::testing::WithParamInterface<DialOutcome>
{
};

TEST_P(HostDialOutcomeTest, FinalAnswerSetsTheDialState)
{
    const DialOutcome &outcome = GetParam();
    ASSERT_TRUE(Vax->Dial(0, "2002"));
    outcome.answer(*fake, outcome.nStatus);
    EXPECT_EQ(Tel().tSIPState, outcome.tState);
    EXPECT_EQ(Tel().MyOutgoingCallInfo.nSIPDialStatusCode, outcome.nStatus);
    EXPECT_EQ(Tel().MyOutgoingCallInfo.sSIPDialStatus, outcome.sStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Host, HostDialOutcomeTest,
    ::testing::Values(DialOutcome{486, RequestFailure, STATE_DIAL_BUSY, "BUSY"},
                      DialOutcome{408, RequestFailure, STATE_DIAL_BUSY, "BUSY"},
                      DialOutcome{480, RequestFailure, STATE_DIAL_NOANSWER, "NO ANSWER"},
                      DialOutcome{404, RequestFailure, STATE_DIAL_ERROR, "FAILED"},
                      DialOutcome{500, ServerFailure, STATE_DIAL_ERROR, "FAILED"},
                      DialOutcome{400, RequestFailure, STATE_DIALING, "UNKNOWN"},
                      DialOutcome{603, GeneralFailure, STATE_ONLINE, "UNKNOWN"}),
    [](const auto &test) { return std::to_string(test.param.nStatus); });

TEST_F(HostCallTest, AnswerOnABusyLineAnswersFalseAndChangesNothing)
{
    Ring("TEL#x#1#0#2");
    ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
    fake->busyLines.insert(0);
    EXPECT_FALSE(Vax->Answer(0));
    EXPECT_TRUE(fake->callsOf("acceptCall").isEmpty());
    EXPECT_EQ(Tel().tSIPState, STATE_RINGING);
    EXPECT_TRUE(CallHistory().isEmpty());
}

TEST_F(HostCallTest, HoldAndMuteFlagsFollowWhatTheAgentDid)
{
    Talk();
    fake->refused = {"holdLine", "muteMicrophone", "muteSpeaker", "setDtmfVolume"};
    EXPECT_FALSE(Vax->SetHold(0));
    EXPECT_FALSE(Vax->SetMicMute(0));
    EXPECT_FALSE(Vax->SetSpkMute(0));
    EXPECT_FALSE(Vax->SetDTMFMute(0));
    EXPECT_FALSE(Tel().bInHold || Tel().bInMicMute || Tel().bInSpkMute || Tel().bInDTMFMute);

    fake->refused.clear();
    EXPECT_TRUE(Vax->SetHold(0));
    EXPECT_TRUE(Tel().bInHold);
    EXPECT_TRUE(Vax->SetHold(0));
    EXPECT_FALSE(Tel().bInHold);
    EXPECT_EQ(fake->callsOf("holdLine 0").size(), 2);
    EXPECT_EQ(fake->callsOf("unholdLine 0").size(), 1);
}

// The stack clears the line before it reports the customer's hang-up: the
// hang-up's unhold finds no call, yet the hold ends with its full length and
// the next call's Hold holds.
TEST_F(HostCallTest, CustomerWhoHangsUpWhileHeldEndsTheHold)
{
    const auto restoreClock = qScopeGuard([] { Clock::SetForTests({}); });
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)); });
    Talk();
    ASSERT_TRUE(ValidateTelephony->SetHold());
    ASSERT_TRUE(Tel().bInHold);
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 30)); });
    fake->endCall(0);

    EXPECT_FALSE(Tel().bInHold);
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_NEAR(Tel().tHoldTotalTime * 86400, 30, 0.01);
    EXPECT_EQ(Tel().tHoldStartStepTime, 0);

    ValidateTelephony->ResetCallVariables();
    Talk();
    fake->calls.clear();
    ASSERT_TRUE(ValidateTelephony->SetHold());
    EXPECT_TRUE(Tel().bInHold);
    EXPECT_EQ(fake->calls, QStringList({"holdLine 0"}));
}

// A line that refuses to hang up still has its call: no wrap-up starts.
TEST_F(HostCallTest, RefusedHangUpLeavesTheCallWithoutAWrapUp)
{
    Talk();
    fake->refused = {"disconnectCall"};
    EXPECT_FALSE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_FALSE(Tel().bInCallClassification);
    EXPECT_FALSE(Tel().bInCallAutoClassification);
    EXPECT_EQ(Tel().tClassificationStartTime, 0);
    EXPECT_EQ(Tel().tCallDisconnectedBy, TGenericDisconnected_OPT{});

    fake->refused.clear();
    EXPECT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_TRUE(Tel().bInCallClassification);
    EXPECT_EQ(Tel().tCallDisconnectedBy, BY_AGENT);
}

// A registration that fails during a call leaves the call alone; once the
// call ends the line shows the truth, and an offline line is what the main
// timer's retry waits for.
struct RegistrationDuringCall {
    const char *name;
    bool bBackBeforeTheEnd;
    TSIPState_OPT tAfterTheCall;
};

class HostRegistrationDuringCallTest : public HostCallTest,
                                       public ::testing::WithParamInterface<RegistrationDuringCall>
{
};

TEST_P(HostRegistrationDuringCallTest, LineShowsTheRegistrationOnceTheCallEnds)
{
    const RegistrationDuringCall &c = GetParam();
    Talk();
    emit fake->reregistrationFailed();
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
    if (c.bBackBeforeTheEnd)
        emit fake->reregistered();
    fake->endCall(0);
    EXPECT_EQ(Tel().tSIPState, c.tAfterTheCall);
}

INSTANTIATE_TEST_SUITE_P(Host, HostRegistrationDuringCallTest,
                         ::testing::Values(RegistrationDuringCall{"Lost", false, STATE_OFFLINE},
                                           RegistrationDuringCall{"LostAndBack", true, STATE_ONLINE}),
                         [](const auto &test) { return test.param.name; });

// Silenced key tones keep their level for the unmute; a level set meanwhile is kept, not played.
TEST_F(HostCallTest, DigitKeyTonesAreSilencedAndRestored)
{
    Talk();
    ASSERT_TRUE(ValidateTelephony->SetDTMFVol(120));
    ASSERT_TRUE(Vax->SetDTMFMute(0));
    ASSERT_TRUE(ValidateTelephony->SetDTMFVol(80));
    ASSERT_TRUE(Vax->SetDTMFMute(0));
    EXPECT_EQ(fake->callsOf("setDtmfVolume"), QStringList({"setDtmfVolume 120", "setDtmfVolume 0", "setDtmfVolume 80"}));
    EXPECT_TRUE(Vax->SendDigit(0, "5"));
    EXPECT_TRUE(fake->calls.contains("sendDtmf 0 5"));
}

TEST_F(HostCallTest, SpeakerAndMicrophoneBarsSpanTheAgentsVolumes)
{
    EXPECT_TRUE(ValidateTelephony->SetSpkVol(0));
    EXPECT_TRUE(ValidateTelephony->SetMicVol(10));
    EXPECT_TRUE(fake->calls.contains("setSpeakerVolume 5"));
    EXPECT_TRUE(fake->calls.contains("setMicrophoneVolume 255"));
    EXPECT_EQ(Tel().nSpkVol, 0);
}

// The hang-up flag is dropped on every way out: a refusal, an exception, and
// a hang-up that finds another one running does nothing.
TEST_F(HostCallTest, HangUpGuardIsReleasedOnEveryPath)
{
    Talk();
    fake->refused = {"disconnectCall"};
    EXPECT_FALSE(Vax->HangUp(0, false, false));
    EXPECT_FALSE(Tel().bInHangupProcess);
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_EQ(notifier->messages.size(), 1);

    fake->refused.clear();
    fake->throwing = {"disconnectCall"};
    EXPECT_FALSE(Vax->HangUp(0, false, false));
    EXPECT_FALSE(Tel().bInHangupProcess);
    EXPECT_EQ(LogLinesWith("Error: stack failure during HangUp Process.").size(), 1);

    fake->throwing.clear();
    Tel().bInHangupProcess = true;
    fake->calls.clear();
    EXPECT_TRUE(Vax->HangUp(0, false, false));
    EXPECT_TRUE(fake->calls.isEmpty());
    EXPECT_EQ(LogLinesWith("we are in Hangup Process, avoid this event").size(), 1);
}

// The host returns once the REFER is out; the call stays until its outcome.
TEST_F(HostCallTest, BlindTransferRefersToAWholeAddressAndKeepsTheCallUntilItsOutcome)
{
    Talk();
    ASSERT_TRUE(Vax->BlindTransfer(0, "3003"));
    EXPECT_TRUE(fake->calls.contains("transferCall 0 sip:3003@127.0.0.1"));
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_TRUE(fake->callsOf("disconnectCall").isEmpty());
}

TEST_F(HostCallTest, ConsultationOnTheSecondLineIsJoinedOrRefused)
{
    Talk();
    ASSERT_TRUE(Vax->DialAttendedOrSwappedTransfer(0, "3003"));
    // Line 1's RTP pair lies above line 0's.
    EXPECT_TRUE(fake->calls.contains("openLine 1 12002"));
    EXPECT_TRUE(fake->calls.contains("holdLine 0"));
    EXPECT_TRUE(fake->calls.contains("connectCall 1 sip:3003@127.0.0.1"));
    EXPECT_EQ(Tel().MyTransferCallInfo.tTransferState, TRANSFER_DIALING);
    emit fake->connected(1);
    EXPECT_EQ(Tel().MyTransferCallInfo.tTransferState, TRANSFER_INCALL);
    ASSERT_TRUE(Vax->JoinAttendedOrSwappedTransfer(0, 1));
    emit fake->transferSucceeded(0);
    EXPECT_EQ(Tel().MyTransferCallInfo.tTransferState, TRANSFER_NONE);
    EXPECT_EQ(Tel().MyTransferCallInfo.nLineNumber, -1);
    // The caller is referred to the consulted party; line 1 closes once the
    // consulted party ends the agent's leg.
    EXPECT_TRUE(fake->calls.contains("transferLineToLine 0 1"));
    emit fake->callEnded(1, SipCallEnd::Peer);
    EXPECT_TRUE(fake->calls.contains("closeLine 1"));

    fake->refused = {"connectCall"};
    fake->calls.clear();
    EXPECT_FALSE(Vax->DialAttendedOrSwappedTransfer(0, "3003"));
    EXPECT_EQ(fake->callsOf("unholdLine 0").size(), 1);
}

// A consultation that fails shows why and gives the held call back.
TEST_F(HostCallTest, ConsultationRefusedWithAServerErrorIsCancelled)
{
    Talk();
    ASSERT_TRUE(Vax->DialAttendedOrSwappedTransfer(0, "3003"));
    emit fake->serverFailureResponse(1, 500, "Server Internal Error");
    EXPECT_EQ(Tel().MyTransferCallInfo.tTransferState, TRANSFER_NONE);
    EXPECT_TRUE(fake->calls.contains("disconnectCall 1"));
    EXPECT_TRUE(fake->calls.contains("unholdLine 0"));
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
}

// The close-down ends the telephony controller first; a line's end event that
// comes while the closing lines are pumped reaches no controller.
TEST_F(HostCallTest, ALineEventDuringTheCloseDownReachesNoController)
{
    Talk();
    delete std::exchange(ValidateTelephony, nullptr);
    ASSERT_EQ(Tel().tSIPState, STATE_NONE);
    emit fake->callEnded(0, SipCallEnd::Peer);
    emit fake->requestFailureResponse(0, 487, "Request Terminated");
    EXPECT_EQ(Tel().tSIPState, STATE_NONE);
    const QStringList vHistory = CallHistory();
    EXPECT_EQ(vHistory.size(), 2) << vHistory.join('\n').toStdString();
}

// The peer hangs up while a handler's box is open: the line's end waits for
// the handler and is handled after it, once.
TEST_F(HostCallTest, ALineEventDuringAHandlersBoxIsHandledAfterTheHandlerOnce)
{
    Talk();
    QList<TSIPState_OPT> vSeen;
    bool bHandled = false;
    QMetaObject::invokeMethod(qApp, [&] {
        QEventLoop box;
        const NestedLoop loop([&box] { box.quit(); });
        QMetaObject::invokeMethod(&box, [&] {
            fake->endCall(0);
            QTest::qWait(50);
            vSeen << Tel().tSIPState;
            box.quit();
        }, Qt::QueuedConnection);
        box.exec();
        vSeen << Tel().tSIPState;
        bHandled = true;
    }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bHandled && Tel().tSIPState == STATE_ONLINE; }, 10000));
    EXPECT_EQ(vSeen, (QList<TSIPState_OPT>{STATE_INCALL, STATE_INCALL}));
    const QStringList vHistory = CallHistory();
    ASSERT_EQ(vHistory.size(), 3) << vHistory.join('\n').toStdString();
    EXPECT_TRUE(vHistory[2].contains("|TEL_CALL|HANGUP|")) << vHistory[2].toStdString();
}
