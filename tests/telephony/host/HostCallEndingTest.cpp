// How a talking call the agent did not end is ended and recorded: the
// caller's BYE, the SIP stack giving up on a call with no sound.

#include "HostSippFixture.h"

#include "login/commands/TelephonyPanelWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/FileMode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

// The caller ends a recorded call: the recording is whole in its file, and
// the record button no longer shows a recording under way, only the next
// call's recording asked for. The interface may be held from the answer until
// after the caller's BYE (a statement waiting on the database): the connection
// then reaches the host after its call ended, and starts nothing.
class HostCallerEndsTest : public HostSippTest, public ::testing::WithParamInterface<bool>
{
protected:
    // Holds the interface thread, its event loop not running, until sipp's
    // message log shows it sent sText.
    static bool HoldInterfaceUntilSent(SippPeer &sipp, const QByteArray &sText)
    {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            for (const QString &sLog : QDir(sipp.folder()).entryList({"*messages.log"})) {
                QFile log(sipp.folder() + "/" + sLog);
                if (log.open(QIODevice::ReadOnly) && log.readAll().contains(sText)) {
                    // The datagram reaches the agent's socket while the thread is still held.
                    QThread::msleep(100);
                    return true;
                }
            }
            QThread::msleep(20);
        }
        return false;
    }
};

TEST_P(HostCallerEndsTest, ACallTheCallerEndsLeavesItsRecordingWholeAndTheButtonNoLongerRecording)
{
    const bool bInterfaceHeld = GetParam();
    IndexedImage imgTelephonyRecord;
    TTelephonyPanelWidgets widgets;
    widgets.imgTelephonyRecord = &imgTelephonyRecord;
    SetTelephonyPanelWidgets(widgets);
    const auto unset = qScopeGuard([] { SetTelephonyPanelWidgets({}); });
    StartOnline();
    Tel().bInRec = true;
    ASSERT_TRUE(peer.start("incoming_caller_hangs_up.xml", AgentAddress(), 1,
                           {"agent", "1001", "rtpport", QString::number(peer.mediaPort())}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    ASSERT_TRUE(ValidateTelephony->Answer());
    QElapsedTimer talked;
    talked.start();
    ASSERT_TRUE(WaitForState(STATE_INCALL));
    EXPECT_EQ(imgTelephonyRecord.ImageIndex(), 145);
    const QString sRecording = Tel().sRecFileName;
    if (bInterfaceHeld)
        ASSERT_TRUE(HoldInterfaceUntilSent(peer, "BYE sip:")) << peer.errors().toStdString();

    // The caller's BYE comes a second and a half after its ACK by sipp's clock; the line takes
    // it in when the interface thread is next free, and records until then: a busy machine
    // lengthens the talk and its recording alike.
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState != STATE_INCALL; }, 15000)) << peer.errors().toStdString();
    const double dSeconds = talked.elapsed() / 1000.0;
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();
    EXPECT_EQ(Tel().tCallDisconnectedBy, BY_REMOTE);
    EXPECT_EQ(imgTelephonyRecord.ImageIndex(), 7);
    EXPECT_TRUE(Tel().bInRec);
    EXPECT_EQ(Tel().sRecFileName.toStdString(), sRecording.toStdString());
    EXPECT_EQ(FileMode(Tel().sRecFileName), 0600u);
    const WaveFile wave = WaveFile::read(Tel().sRecFileName);
    ASSERT_TRUE(wave.valid) << Tel().sRecFileName.toStdString();
    EXPECT_TRUE(wave.sizesMatch);
    EXPECT_NEAR(wave.seconds, dSeconds, 0.5);
    EXPECT_EQ(QDir(folder->Path() + "/Recordings").entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(notifier->messages.isEmpty()) << notifier->messages.value(0).sText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Host, HostCallerEndsTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return info.param ? std::string("InterfaceHeldPastTheBye") : std::string("InterfaceFree");
});

struct CallEnd {
    const char *name;
    const char *scenario;
    int mediaTimeoutSeconds;
    TGenericDisconnected_OPT tBy;
};

class HostCallEndTest : public HostSippTest, public ::testing::WithParamInterface<CallEnd>
{
};

// A talking call ends without the agent: the caller's BYE is the customer's
// end; a call the SIP stack cuts because no sound comes is the program's.
// Neither caller sends any sound.
TEST_P(HostCallEndTest, TheHangUpRecordsWhoEndedTheCall)
{
    const CallEnd &c = GetParam();
    static_cast<LinphoneUserAgent &>(Vax->Agent()).setMediaTimeout(c.mediaTimeoutSeconds);
    StartOnline();
    ASSERT_TRUE(peer.start(c.scenario, AgentAddress(), 1,
                           {"agent", "1001", "rtpport", QString::number(peer.mediaPort())}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    ASSERT_TRUE(ValidateTelephony->Answer());
    ASSERT_TRUE(WaitForState(STATE_INCALL));
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState != STATE_INCALL; }, 20000)) << peer.errors().toStdString();
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();

    EXPECT_EQ(Tel().tCallDisconnectedBy, c.tBy);
    const QStringList vHangUps = CallHistory().filter("|TEL_CALL|HANGUP|");
    ASSERT_EQ(vHangUps.size(), 1) << CallHistory().join('\n').toStdString();
    EXPECT_TRUE(vHangUps[0].contains(QString("|TEL_CALL|HANGUP|||||%1|").arg(static_cast<int>(c.tBy))))
        << vHangUps[0].toStdString();
}

// The caller's BYE comes a second and a half after the answer, well before
// its media time-out.
INSTANTIATE_TEST_SUITE_P(Host, HostCallEndTest,
                         ::testing::Values(CallEnd{"CallerHangsUp", "incoming_caller_hangs_up.xml", 30, BY_REMOTE},
                                           CallEnd{"NoSoundFromTheCaller", "incoming_silent.xml", 2, BY_SYSTEM}),
                         [](const auto &test) { return std::string(test.param.name); });
