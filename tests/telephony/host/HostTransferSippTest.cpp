// A blind transfer over the real SIP layer: sipp is the caller, which takes
// the agent's REFER and reports whether the colleague was reached.

#include "FreePort.h"
#include "HostFixture.h"
#include "TransferRows.h"
#include "SippPeer.h"
#include "WaveFile.h"

#include "core/records/ConfigListsTelephony.h"
#include "platform/os/EventDoor.h"
#include "platform/sip/linphone/LinphoneUserAgent.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// One ending of a blind transfer as the caller reports it, with the state and the history rows the
// agent's side must show for it.
struct Outcome {
    const char *sNotified; // what the caller's NOTIFY says of the new call
    int nDelayMs;          // how long the caller takes to say it
    // True when the agent's leg ends and the line is free again; false when the call stays with
    // the agent.
    bool bTransferred;
    // The transfer's steps expected in the call history, in order.
    QStringList vRows;
};

// Runs the host with the Linphone agent against one sipp process, which plays the PBX for every
// party in a call. The derived tests start the scenario, then the host, and finish by waiting for
// sipp to end.
class TransferSippFixture : public HostFixture
{
protected:
    // The login is filled in before StartHost, and the listen address and the tone file are set on
    // the host after it, before a test calls EnableSIP. The caller's address is taken here
    // although its scenario starts later, in the test.
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(scratch.isValid());
        const QString sTone = scratch.filePath("tone.wav");
        ASSERT_TRUE(WaveFile::writeTone(sTone, 30));
        MyLoginConf.nSipPort = freeUdpPort();
        MyLoginConf.nRTPPort = freeUdpPort(true);
        MyLoginConf.sSipProxyCurrent = caller.address();
        // No scenario has to answer a REGISTER by default; ConsultSwapped turns the registration
        // on for the tests that need it.
        MyLoginConf.bRegisterToProxy = false;
        // A directory with one entry, so that the blind transfers to "Ana" have an extension to go
        // to.
        MyXferGenericExtenConf = {1, {{"20002"}, {"Ana"}, {"1"}, {"Vendas"}, {"S"}}};
        StartHost(std::make_unique<LinphoneUserAgent>());
        Vax->SetListenAddress("127.0.0.1");
        Vax->SetPlayFileInsteadOfSoundDevice(sTone);
    }

    // Keeps the event loop running between the looks, which the SIP layer's signals need to
    // arrive. The condition is looked at once more at the end, so one that came true during the
    // last pause still counts; it may run many times and should change nothing.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 8000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired())
            QTest::qWait(5);
        return condition();
    }

    QStringList TransferRows() { return TransferSteps(CallHistory()); }

    // The agent's answered call to the customer, through the PBX.
    void CallTheCustomer()
    {
        ASSERT_TRUE(Vax->Dial(0, "5511999990000"));
        ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_INCALL; })) << caller.errors().toStdString();
        // The agent dialled this call, but the transfers are meant for a customer from a queue.
        // Direction, number and id are therefore written in by hand once the call is up.
        Tel().tCallDirection = CALL_INCOMING_QUEUE;
        Tel().sNumber = QStringLiteral("5511999990000");
        Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("123");
    }

    // Which of the two lines are held, once the re-INVITEs are through; the
    // pause leaves them the time an agent takes between two clicks.
    static bool HeldAre(bool bCustomer, bool bConsulted)
    {
        const auto held = [&] {
            return Vax->Agent().isLineOnHold(0) == bCustomer && Vax->Agent().isLineOnHold(1) == bConsulted;
        };
        // The result is left unused on purpose: the return value is a fresh look after the pause,
        // so a hold that was reached and then lost again also fails.
        WaitUntil(held, 3000);
        QTest::qWait(400);
        return held();
    }

    // The customer's call with a swapped consultation talking, the customer held.
    void ConsultSwapped()
    {
        // The three-party talk is a local mix, which needs the registration's Contact.
        ASSERT_TRUE(caller.start("transfer_parties.xml", {}, 3, {"refusal", "none"}));
        MyLoginConf.bRegisterToProxy = true;
        ASSERT_TRUE(ValidateTelephony->EnableSIP());
        ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_ONLINE; })) << caller.errors().toStdString();
        CallTheCustomer();
        // The first of two calls with this choice: it puts the customer on hold and dials the
        // consulted party on the second line.
        ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(SWAPPED_DIAL, QStringLiteral("11988887777"), "3"));
        ASSERT_TRUE(WaitUntil([] { return Tel().MyTransferCallInfo.tTransferState == TRANSFER_INCALL; }))
            << caller.errors().toStdString();
        ASSERT_TRUE(HeldAre(true, false));
    }

    void EndRemainingLinesAndFinish()
    {
        // Closes whatever the transfer left open, straight at the agent. A line that is already
        // free is skipped.
        for (int nLine : {0, 1})
            if (Vax->Agent().isLineBusy(nLine))
                Vax->Agent().disconnectCall(nLine);
        WaitUntil([this] { return !caller.isRunning(); }, 15000);
        // The log is copied before finish() is called, so that a failure shows what sipp had
        // reported up to that point.
        const QString sLog = caller.errors();
        EXPECT_TRUE(caller.finish(100)) << sLog.toStdString();
    }

    // Holds the tone that is played in place of a microphone, and is deleted with the fixture.
    QTemporaryDir scratch;
    SippPeer caller;
};

class HostTransferSippTest : public TransferSippFixture, public ::testing::WithParamInterface<Outcome>
{
};

TEST_P(HostTransferSippTest, ABlindTransferEndsTheAgentsLegOnlyWhenTheCallerReachedTheColleague)
{
    const Outcome &outcome = GetParam();
    // sipp's -d sets the length of a scenario's pause in milliseconds, which is how the caller
    // delays its report.
    ASSERT_TRUE(caller.start("blind_transfer.xml", {}, 1, {"result", outcome.sNotified},
                             {"-d", QString::number(outcome.nDelayMs)}));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    // No registration is made in this test, so the idle state the dial starts from is set by hand.
    Tel().tSIPState = STATE_ONLINE;
    // The call to the customer, answered by sipp.
    ASSERT_TRUE(Vax->Dial(0, "5511999990000"));
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_INCALL; })) << caller.errors().toStdString();
    Tel().tCallDirection = CALL_INCOMING_QUEUE;
    Tel().sNumber = QStringLiteral("5511999990000");
    TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
    params.sCoreCtrlID = QStringLiteral("123");
    params.sCoreHistID = QStringLiteral("456");
    params.sProtocol = QStringLiteral("P1");

    // Both spies are in place before the transfer is asked for, because a caller with no delay may
    // report at once.
    QSignalSpy succeeded(&Vax->Agent(), &SipUserAgent::transferSucceeded);
    QSignalSpy failed(&Vax->Agent(), &SipUserAgent::transferFailed);
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_EXTENSION, QStringLiteral("Ana"), QString()));
    // The host waits for nothing: the call is the agent's until the caller's NOTIFY.
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    // Either outcome ends the wait, so a wrong one shows in the state below and not as a timeout.
    // The 15 seconds leave room for the cases that report after 5.
    ASSERT_TRUE(WaitUntil([&] { return succeeded.count() + failed.count() > 0; }, 15000))
        << caller.errors().toStdString();
    // The agent's event reaches the host through the door, after the turn that emitted it.
    EventDoor::Wake();
    EXPECT_EQ(Tel().tSIPState, outcome.bTransferred ? STATE_ONLINE : STATE_INCALL);
    // A failed transfer leaves the agent talking, so this call is ended by hand. That also gives
    // the history its one hang-up row, which a successful transfer writes by itself.
    if (!outcome.bTransferred) {
        ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    }
    WaitUntil([this] { return !caller.isRunning(); }, 15000);
    EXPECT_TRUE(caller.finish(100)) << caller.errors().toStdString();
    EXPECT_EQ(TransferRows(), outcome.vRows);
    // The agent's leg ended once, by the agent, however the PBX ended it.
    const QStringList vHangUps = CallHistory().filter(QStringLiteral("|TEL_CALL|HANGUP|"));
    ASSERT_EQ(vHangUps.size(), 1) << vHangUps.join(u'\n').toStdString();
    // Fields count from 0, so this is the eleventh one of the row, the one that tells who ended
    // the call.
    EXPECT_EQ(vHangUps.first().section(u'|', 10, 10), QStringLiteral("1"));
}

using HostBlindAcceptedSippTest = TransferSippFixture;

// The PBX accepts the REFER and never reports its outcome: the agent who then
// hangs up leaves the transfer recorded as done, not cancelled.
TEST_F(HostBlindAcceptedSippTest, AnAgentWhoHangsUpAfterThePbxAcceptedTheReferLeavesADoneTransfer)
{
    ASSERT_TRUE(caller.start("blind_transfer_accepted.xml"));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    CallTheCustomer();
    TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
    params.sCoreHistID = QStringLiteral("456");
    params.sProtocol = QStringLiteral("P1");

    QSignalSpy accepted(&Vax->Agent(), &SipUserAgent::transferAccepted);
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_EXTENSION, QStringLiteral("Ana"), QString()));
    // The hang-up has to come after the acceptance: this is the point from which the transfer
    // counts as done, and hanging up earlier would test another case.
    ASSERT_TRUE(WaitUntil([&] { return accepted.count() > 0; })) << caller.errors().toStdString();
    EventDoor::Wake();
    // The acceptance alone does not end the call; it says that the PBX took the request, not that
    // the colleague was reached.
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    WaitUntil([this] { return !caller.isRunning(); }, 15000);
    EXPECT_TRUE(caller.finish(100)) << caller.errors().toStdString();
    // STOP and not CANCEL, although no report of success ever came and the agent ended the call.
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}));
    const QStringList vHangUps = CallHistory().filter(QStringLiteral("|TEL_CALL|HANGUP|"));
    ASSERT_EQ(vHangUps.size(), 1) << vHangUps.join(u'\n').toStdString();
    EXPECT_EQ(vHangUps.first().section(u'|', 10, 10), QStringLiteral("1"));
}

using HostAttendedSippTest = TransferSippFixture;

TEST_F(HostAttendedSippTest, AJoinedConsultationHandsTheCustomerToTheConsultedPartyWithoutTheAgent)
{
    // The customer's call and the consultation go through the one PBX.
    ASSERT_TRUE(caller.start("attended_parties.xml", {}, 2));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    CallTheCustomer();
    // A reference, so that the conditions below see the live record change and not a copy of it.
    TTransferCallInfo &transfer = Tel().MyTransferCallInfo;

    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_DIAL, QStringLiteral("11988887777"), "3"));
    ASSERT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_INCALL; })) << caller.errors().toStdString();
    EXPECT_TRUE(Vax->Agent().isLineOnHold(0));
    // The same call with the same arguments does something else the second time: with the transfer
    // in TRANSFER_INCALL it joins the two parties instead of dialling. Waiting for that state
    // first is what makes it a join.
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_DIAL, QStringLiteral("11988887777"), "3"));
    EXPECT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_NONE; })) << caller.errors().toStdString();
    // The record is cleared before the SIP exchange is over, so the dialogs get time to end by
    // themselves before what is left is closed.
    QTest::qWait(1500);
    EndRemainingLinesAndFinish();
    // The customer was referred to the consultation's own dialog.
    QString sMessages;
    // sipp writes the messages it sends and receives into a log in its folder. They are read after
    // the run has ended, when the log is complete.
    for (const QString &sFile : QDir(caller.folder()).entryList({QStringLiteral("*messages.log")})) {
        QFile log(QDir(caller.folder()).filePath(sFile));
        if (log.open(QIODevice::ReadOnly))
            sMessages += QString::fromUtf8(log.readAll());
    }
    // Replaces names the dialog that the new call takes over, which a blind transfer's REFER has
    // no use for. The character class stops at the end of the line, so the match cannot start in
    // one header and end in another.
    static const QRegularExpression refer(QStringLiteral("Refer-To:[^\\r\\n]*Replaces="));
    EXPECT_TRUE(refer.match(sMessages).hasMatch()) << sMessages.right(3000).toStdString();
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CONNECT",
                                           "TEL_XFER_ATTENDED|STOP", "PABX|HANGUP"}));
}

TEST_F(HostAttendedSippTest, ASwappedTransferTalksToEitherPartyOrBothAndThenJoinsThem)
{
    // An ASSERT that fails inside a helper leaves just the helper. This wrapper ends the test too,
    // which would otherwise go on without a consultation.
    ASSERT_NO_FATAL_FAILURE(ConsultSwapped());
    TTransferCallInfo &transfer = Tel().MyTransferCallInfo;

    // A choice and the hold state it must lead to on both lines.
    struct Swap {
        int nIndex;
        bool bCustomerHeld, bConsultedHeld;
    };
    // Twice from one party to the other, the same choice again (nothing
    // happens), the three together, and back to the customer alone.
    for (const Swap &swap : {Swap{SWAPPED_LINE_1, false, true}, Swap{SWAPPED_LINE_2, true, false},
                             Swap{SWAPPED_LINE_1, false, true}, Swap{SWAPPED_LINE_2, true, false},
                             Swap{SWAPPED_LINE_2, true, false}, Swap{SWAPPED_LINE_BOTH, false, false},
                             Swap{SWAPPED_LINE_1, false, true}}) {
        // Choosing the party that is already talking also returns true; it counts as done, not as
        // an error.
        ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(swap.nIndex)) << swap.nIndex;
        EXPECT_TRUE(HeldAre(swap.bCustomerHeld, swap.bConsultedHeld))
            << swap.nIndex << " held: " << Vax->Agent().isLineOnHold(0) << Vax->Agent().isLineOnHold(1);
        EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
        EXPECT_EQ(transfer.tTransferState, TRANSFER_INCALL);
    }

    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(SWAPPED_DIAL, QStringLiteral("11988887777"), "3"));
    EXPECT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_NONE; })) << caller.errors().toStdString();
    QTest::qWait(1500);
    EndRemainingLinesAndFinish();
    // Seven choices but six swap rows: 1, 2, 1, 2, 2, both, 1 is written as 1, 2, 1, 2, both, 1,
    // because the repeated choice changes nothing and leaves no row.
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_SWAPPED|START", "TEL_XFER_SWAPPED|CONNECT",
                                           "TEL_XFER_SWAPPED|SWAP_LINE_1", "TEL_XFER_SWAPPED|SWAP_LINE_2",
                                           "TEL_XFER_SWAPPED|SWAP_LINE_1", "TEL_XFER_SWAPPED|SWAP_LINE_2",
                                           "TEL_XFER_SWAPPED|SWAP_LINE_BOTH", "TEL_XFER_SWAPPED|SWAP_LINE_1",
                                           "TEL_XFER_SWAPPED|STOP",
                                           "PABX|HANGUP"}));
}

// The agent joins the parties at once after asking for the three-party talk:
// the customer's call is still being re-INVITEd into the mix, and its dialog
// takes no REFER before that is through.
TEST_F(HostAttendedSippTest, AJoinRightAfterTheThreePartyTalkHandsTheCustomerOnOnceTheMixIsUp)
{
    ASSERT_NO_FATAL_FAILURE(ConsultSwapped());
    TTransferCallInfo &transfer = Tel().MyTransferCallInfo;

    // There is no wait between this line and the next on purpose: the join has to arrive while the
    // mix is still being set up, and the host must hold it back until the customer's dialog can
    // take it.
    ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(SWAPPED_LINE_BOTH));
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(SWAPPED_DIAL, QStringLiteral("11988887777"), "3"));
    EXPECT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_NONE; })) << caller.errors().toStdString();
    QTest::qWait(1500);
    EndRemainingLinesAndFinish();
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_SWAPPED|START", "TEL_XFER_SWAPPED|CONNECT",
                                           "TEL_XFER_SWAPPED|SWAP_LINE_BOTH", "TEL_XFER_SWAPPED|STOP",
                                           "PABX|HANGUP"}));
}

struct RefusedConsultation {
    const char *sStatus;
    // The text the agent must see in the tray, without the blanks around it.
    const char16_t *sNotice;
};

class HostRefusedConsultationTest : public TransferSippFixture,
                                    public ::testing::WithParamInterface<RefusedConsultation>
{
};

TEST_P(HostRefusedConsultationTest, TheCustomerComesBackToTheAgentWhenTheConsultedPartyRefuses)
{
    ASSERT_TRUE(caller.start("transfer_parties.xml", {}, 2, {"refusal", GetParam().sStatus}));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    CallTheCustomer();
    TTransferCallInfo &transfer = Tel().MyTransferCallInfo;

    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_DIAL, QStringLiteral("11988887777"), "3"));
    // The transfer ends by itself here, on the refusal, with no second call from the agent.
    EXPECT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_NONE; })) << caller.errors().toStdString();
    // Neither line is held: the customer has been taken off hold, and the consultation's line is
    // free, as the next checks confirm.
    EXPECT_TRUE(HeldAre(false, false));
    EXPECT_FALSE(Vax->Agent().isLineBusy(1));
    EXPECT_EQ(transfer.nLineNumber, -1);
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    QStringList vNotices;
    // The notice may be one of several, so the texts are collected and searched instead of
    // comparing the last one.
    for (const auto &shown : notifier->trayMessages)
        vNotices.append(shown.sText.trimmed());
    EXPECT_TRUE(vNotices.contains(QString::fromUtf16(GetParam().sNotice))) << vNotices.join(u'|').toStdString();

    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EndRemainingLinesAndFinish();
    // A refused consultation is cancelled, so it has no CONNECT and no STOP. The agent's own
    // hang-up of the customer adds no row to the transfer.
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CANCEL"}));
}

// No answer in time (408) is shown to the agent as busy, like 486. Another refusal gets the
// general text with its code in it.
INSTANTIATE_TEST_SUITE_P(Host, HostRefusedConsultationTest,
                         ::testing::Values(RefusedConsultation{"486", u"Destino Ocupado"},
                                           RefusedConsultation{"408", u"Destino Ocupado"},
                                           RefusedConsultation{"603", u"Falha na Discagem (603)"}));

// Both outcomes are run with an immediate report and with one after 5 seconds, and the delay must
// make no difference to the rows.
INSTANTIATE_TEST_SUITE_P(
    Host, HostTransferSippTest,
    ::testing::Values(Outcome{"200 OK", 0, true, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
                      Outcome{"200 OK", 5000, true, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
                      Outcome{"486 Busy Here", 0, false, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}},
                      // The colleague's phone rang for a while before it was refused.
                      Outcome{"486 Busy Here", 5000, false, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}}));

} // namespace
