// The audio panel of the telephony tab as the agent uses it: the mute
// pictures and the action bar's microphone button, clicked with the mouse,
// the volume bars, and the mutes a hang-up switches off.

#include "TelephonyTabFixture.h"

#include "../host/FakeSipUserAgent.h"

#include "platform/ui/look/IndexedImage.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QSlider>
#include <QTest>

namespace {

class AudioControlTest : public TelephonyTabFixture
{
protected:
    void SetUp() override
    {
        TelephonyTabFixture::SetUp();
        auto agent = std::make_unique<FakeSipUserAgent>();
        fake = agent.get();
        Vax = new TVax(std::move(agent));
        MyLoginConf.bFoneExibirBotaoMute = true;
        Tel().tSIPState = STATE_INCALL;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
        QTest::mouseClick(Control<IndexedImage>("imgTelephonyAudioControl"), Qt::LeftButton);
        ASSERT_TRUE(Control("pnlTelephonyAudioControl")->isVisible());
    }
    void TearDown() override
    {
        delete std::exchange(Vax, nullptr);
        TelephonyTabFixture::TearDown();
    }

    // The panel's row picture, the action bar's button and the row's bar.
    void ExpectMicrophone(bool bMuted)
    {
        EXPECT_EQ(Tel().bInMicMute, bMuted);
        EXPECT_EQ(Control<IndexedImage>("imgTelephonyACMic")->ImageIndex(), bMuted ? 3 : 2);
        EXPECT_EQ(Control<IndexedImage>("imgTelephonyMicMute")->ImageIndex(), bMuted ? 139 : 138);
        EXPECT_EQ(Control<QSlider>("barTelephonyACMic")->isEnabled(), !bMuted);
    }

    FakeSipUserAgent *fake = nullptr;
};

TEST_F(AudioControlTest, TheMicrophonePictureAndTheActionBarButtonMuteAndUnmuteAlike)
{
    QTest::mouseClick(Control<IndexedImage>("imgTelephonyACMic"), Qt::LeftButton);
    ExpectMicrophone(true);
    EXPECT_EQ(fake->callsOf("muteMicrophone"), QStringList{"muteMicrophone 1"});
    auto *button = Control<IndexedImage>("imgTelephonyMicMute");
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->isVisible() << button->isEnabled();
    QTest::mouseClick(button, Qt::LeftButton);
    ExpectMicrophone(false);
    EXPECT_EQ(fake->callsOf("muteMicrophone"), (QStringList{"muteMicrophone 1", "muteMicrophone 0"}));

    // Each row's picture switches its own sound and bar.
    const struct {
        const char *sImage;
        const char *sBar;
        int nOn;
    } vRows[] = {{"imgTelephonyACSpk", "barTelephonyACSpk", 4}, {"imgTelephonyACRing", "barTelephonyACRing", 8}};
    for (const auto &row : vRows) {
        auto *image = Control<IndexedImage>(row.sImage);
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_EQ(image->ImageIndex(), row.nOn + 1) << row.sImage;
        EXPECT_FALSE(Control<QSlider>(row.sBar)->isEnabled()) << row.sBar;
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_EQ(image->ImageIndex(), row.nOn) << row.sImage;
        EXPECT_TRUE(Control<QSlider>(row.sBar)->isEnabled()) << row.sBar;
    }
}

TEST_F(AudioControlTest, ABarClickedToItsRightRaisesItsVolumeByOneStep)
{
    auto *bar = Control<QSlider>("barTelephonyACMic");
    const int nBefore = bar->value();
    ASSERT_LT(nBefore, 10);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
    EXPECT_EQ(bar->value(), nBefore + 1);
    EXPECT_EQ(Tel().nMicVol, nBefore + 1);
    EXPECT_FALSE(fake->callsOf("setMicrophoneVolume").isEmpty());
}

// A hang-up with the microphone and the speaker muted leaves both on again,
// with their pictures and bars showing it before the next call.
TEST_F(AudioControlTest, AHangUpSwitchesEveryMuteOff)
{
    QTest::mouseClick(Control<IndexedImage>("imgTelephonyACMic"), Qt::LeftButton);
    QTest::mouseClick(Control<IndexedImage>("imgTelephonyACSpk"), Qt::LeftButton);
    ASSERT_TRUE(Tel().bInMicMute && Tel().bInSpkMute);
    ValidateTelephony->HangUp(false, false, BY_AGENT);
    ExpectMicrophone(false);
    EXPECT_FALSE(Tel().bInSpkMute);
    EXPECT_EQ(Control<IndexedImage>("imgTelephonyACSpk")->ImageIndex(), 4);
    EXPECT_TRUE(Control<QSlider>("barTelephonyACSpk")->isEnabled());
}

// The line's state changes while a sound is muted: its bar stays still until
// the agent unmutes it, and then moves from where it was. The key tones stay
// muted over a hang-up; the ring is muted between calls and a call rings.
TEST_F(AudioControlTest, AMutedRowsBarStaysStillThroughTheLinesStateChanges)
{
    fake->deliverEachEventWhenEmitted();
    auto *dtmf = Control<IndexedImage>("imgTelephonyACDTMF");
    auto *dtmfBar = Control<QSlider>("barTelephonyACDTMF");
    const int nDtmfBefore = dtmfBar->value();
    QTest::mouseClick(dtmf, Qt::LeftButton);
    ASSERT_TRUE(Tel().bInDTMFMute);
    auto *hangUp = Control<IndexedImage>("imgTelephonyDialHangup");
    ASSERT_TRUE(hangUp->isVisible() && hangUp->isEnabled());
    QTest::mouseClick(hangUp, Qt::LeftButton);
    ASSERT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(Tel().bInDTMFMute);
    EXPECT_EQ(dtmf->ImageIndex(), 7);
    EXPECT_FALSE(dtmfBar->isEnabled());

    auto *ring = Control<IndexedImage>("imgTelephonyACRing");
    auto *ringBar = Control<QSlider>("barTelephonyACRing");
    QTest::mouseClick(ring, Qt::LeftButton);
    ASSERT_TRUE(Tel().bInRingMute);
    emit fake->incomingCall(QStringLiteral("call-2"), QStringLiteral("TEL"), QStringLiteral("5511999990000"),
                            QStringLiteral("sip:5511999990000@127.0.0.1"), QStringLiteral("sip:1001@127.0.0.1"),
                            QStringLiteral("127.0.0.1"));
    ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
    EXPECT_FALSE(ringBar->isEnabled());

    QTest::mouseClick(dtmf, Qt::LeftButton);
    EXPECT_FALSE(Tel().bInDTMFMute);
    EXPECT_TRUE(dtmfBar->isEnabled());
    EXPECT_EQ(dtmfBar->value(), nDtmfBefore);
}

} // namespace
