// A blind transfer over the real SIP layer: sipp is the caller, which takes
// the agent's REFER and reports whether the colleague was reached.

#include "FreePort.h"
#include "HostFixture.h"
#include "TransferRows.h"
#include "SippPeer.h"
#include "WaveFile.h"

#include "core/records/ConfigListsTelephony.h"
#include "platform/sip/LinphoneUserAgent.h"
#include "telephony/ValidateTelephony.h"
#include "telephony/Vax.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// One answer from the colleague's side and what must follow from it: the transfer's result and the
// history rows in their order.
struct Outcome {
    const char *sNotified; // what the caller's NOTIFY says of the new call
    bool bTransferred;
    QStringList vRows;
};

// Runs the host over the real user agent, with sipp on this machine as the other end of the calls.
class HostTransferSippTest : public HostFixture, public ::testing::WithParamInterface<Outcome>
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(scratch.isValid());
        const QString sTone = scratch.filePath("tone.wav");
        ASSERT_TRUE(WaveFile::writeTone(sTone, 30));
        MyLoginConf.nSipPort = freeUdpPort();
        MyLoginConf.nRTPPort = freeUdpPort(true);
        // sipp's address stands as the proxy and registration is off, so the scenarios need to
        // play only the calls.
        MyLoginConf.sSipProxyCurrent = caller.address();
        MyLoginConf.bRegisterToProxy = false;
        // The one entry of the transfer list; the blind transfer below names it by \"Ana\".
        MyXferGenericExtenConf = {1, {{"20002"}, {"Ana"}, {"1"}, {"Vendas"}, {"S"}}};
        StartHost(std::make_unique<LinphoneUserAgent>());
        Vax->SetListenAddress("127.0.0.1");
        // The tone file takes the sound device's place, so the test needs no audio hardware.
        Vax->SetPlayFileInsteadOfSoundDevice(sTone);
    }

    // Polls through qWait, which keeps Qt's events running so that the state can change meanwhile.
    // The condition is asked once more at the end, so one that comes true just at the deadline
    // still counts.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 8000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired())
            QTest::qWait(5);
        return condition();
    }

    QStringList TransferRows() { return TransferSteps(CallHistory()); }

    QTemporaryDir scratch;
    SippPeer caller;
};

TEST_P(HostTransferSippTest, ABlindTransferEndsTheAgentsLegOnlyWhenTheCallerReachedTheColleague)
{
    const Outcome &outcome = GetParam();
    // The outcome's status line goes to the scenario under the key \"result\", so one scenario
    // file serves both outcomes.
    ASSERT_TRUE(caller.start("blind_transfer.xml", {}, 1, {"result", outcome.sNotified}));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    // The call to the customer, answered by sipp.
    ASSERT_TRUE(Vax->Dial(0, "5511999990000"));
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_INCALL; })) << caller.errors().toStdString();
    // The test dialled this call itself; from here it is dressed as a queue call with its number
    // and ids, which must be in place before the transfer.
    Tel().tCallDirection = CALL_INCOMING_QUEUE;
    Tel().sNumber = QStringLiteral("5511999990000");
    TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
    params.sCoreCtrlID = QStringLiteral("123");
    params.sCoreHistID = QStringLiteral("456");
    params.sProtocol = QStringLiteral("P1");

    EXPECT_EQ(ValidateTelephony->BlindTransfer(BLIND_EXTENSION, QStringLiteral("Ana"), QString()),
              outcome.bTransferred);
    EXPECT_EQ(Tel().tSIPState, outcome.bTransferred ? STATE_ONLINE : STATE_INCALL);
    // After a refused transfer the agent still has the customer on the line, so the test ends that
    // call itself and sipp can finish its scenario.
    if (!outcome.bTransferred)
        ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    WaitUntil([this] { return !caller.isRunning(); }, 15000);
    EXPECT_TRUE(caller.finish(100)) << caller.errors().toStdString();
    EXPECT_EQ(TransferRows(), outcome.vRows);
}

using HostAttendedSippTest = HostTransferSippTest;

// Shares the fixture but runs once, without a parameter, so GetParam must not be called here.
TEST_F(HostAttendedSippTest, AJoinedConsultationHandsTheCustomerToTheConsultedPartyWithoutTheAgent)
{
    // The customer's call and the consultation go through the one PBX.
    ASSERT_TRUE(caller.start("attended_parties.xml", {}, 2));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    ASSERT_TRUE(Vax->Dial(0, "5511999990000"));
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_INCALL; })) << caller.errors().toStdString();
    Tel().tCallDirection = CALL_INCOMING_QUEUE;
    Tel().sNumber = QStringLiteral("5511999990000");
    Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("123");
    TTransferCallInfo &transfer = Tel().MyTransferCallInfo;

    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_DIAL, QStringLiteral("11988887777"), "3"));
    ASSERT_TRUE(WaitUntil([&] { return transfer.tTransferState == TRANSFER_INCALL; })) << caller.errors().toStdString();
    EXPECT_TRUE(Vax->Agent().isLineOnHold(0));
    // The same call with the same arguments, made while the consultation is talking, joins the two
    // parties and clears the transfer state.
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_DIAL, QStringLiteral("11988887777"), "3"));
    EXPECT_EQ(transfer.tTransferState, TRANSFER_NONE);
    QTest::qWait(1500);
    // After the time left for the hand-over, lines still busy are dropped so that sipp's two calls
    // can end.
    for (int nLine : {0, 1})
        if (Vax->Agent().isLineBusy(nLine))
            Vax->Agent().disconnectCall(nLine);
    WaitUntil([this] { return !caller.isRunning(); }, 15000);
    const QString sLog = caller.errors();
    EXPECT_TRUE(caller.finish(100)) << sLog.toStdString();
    // The customer was referred to the consultation's own dialog.
    QString sMessages;
    for (const QString &sFile : QDir(caller.folder()).entryList({QStringLiteral("*messages.log")})) {
        QFile log(QDir(caller.folder()).filePath(sFile));
        if (log.open(QIODevice::ReadOnly))
            sMessages += QString::fromUtf8(log.readAll());
    }
    // Replaces inside Refer-To names an existing dialog to take over; without it the customer
    // would be sent to place a fresh call to the number.
    static const QRegularExpression refer(QStringLiteral("Refer-To:[^\\r\\n]*Replaces="));
    EXPECT_TRUE(refer.match(sMessages).hasMatch()) << sMessages.right(3000).toStdString();
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CONNECT",
                                           "TEL_XFER_ATTENDED|STOP", "PABX|HANGUP"}));
}

// With 200 OK the agent is back online and the rows end with the hang-up. With 486 the transfer is
// cancelled, the agent stays in the call and no hang-up row is expected.
INSTANTIATE_TEST_SUITE_P(
    Host, HostTransferSippTest,
    ::testing::Values(Outcome{"200 OK", true, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
                      Outcome{"486 Busy Here", false, {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}}));

} // namespace
