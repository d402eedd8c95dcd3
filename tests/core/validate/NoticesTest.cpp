/*
 * Covers the ways the program draws the agent's attention: tray balloons, the flashing main window
 * and sounds. The calls go through TValidate, while a recording notifier keeps what would have
 * been shown or played. Much of the behaviour lives in global records, such as the balloon's
 * countdown, the flash counter and the flag for a playing sound, so the tests check these next to
 * the recorded output.
 */
#include "ValidateFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace {

class NoticesTest : public ValidateFixture
{
protected:
    void SetUp() override
    {
        ValidateFixture::SetUp();
        // These globals carry over from test to test; a sound flag left set would make the next
        // test's first sound be skipped.
        MyOneSecTimer = TOneSecTimer{};
        MyWindowComponentInfo.nFlashWindowActive = 0;
        MyAppInfo.bAudioControlRunning = false;
    }
    void TearDown() override
    {
        MyOneSecTimer = TOneSecTimer{};
        MyAppInfo.bAudioControlRunning = false;
        ValidateFixture::TearDown();
    }

    QString SoundFile(const QString &sName)
    {
        const QString sPath = folder->Path() + sName;
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Four bytes are enough: the notifier records the path and does not decode the sound, but
        // the file has to exist.
        file.write("RIFF");
        return sPath;
    }
};

TEST_F(NoticesTest, BalloonLastsItsSecondsPlusOneAndCarriesTheWindowCaption)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmPrincipal"));
    mainWindow.setWindowTitle(QStringLiteral("Kyt Agent - Paused Lunch"));

    // The main window is found by its object name and need not be visible. Five seconds become 5 +
    // 1 = 6 on the one-second countdown and 6 * 1000 = 6000 ms for the balloon.
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, QStringLiteral("Queue is full"), 5);

    ASSERT_EQ(notifier->trayMessages.size(), 1);
    const RecordingNotifier::Shown &shown = notifier->trayMessages.first();
    EXPECT_EQ(shown.sKind, QStringLiteral("warning"));
    EXPECT_EQ(shown.sCaption, QStringLiteral("Kyt Agent - Paused Lunch"));
    EXPECT_EQ(shown.sText, QStringLiteral("\r\nQueue is full"));
    EXPECT_EQ(shown.nTimeoutMs, 6000);
    EXPECT_TRUE(MyOneSecTimer.MyControlOneSecTimer.bTrayIconAppEnabled);
    EXPECT_EQ(MyOneSecTimer.MyControlOneSecTimer.nTrayIconAppTime, 6);
}

TEST_F(NoticesTest, BlankBalloonShowsNothingAndStartsNoCount)
{
    for (const QString &sBlank : {QString(), QStringLiteral("   "), QStringLiteral("\t\r\n")}) {
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sBlank, 5);
        EXPECT_TRUE(notifier->trayMessages.isEmpty());
        EXPECT_FALSE(MyOneSecTimer.MyControlOneSecTimer.bTrayIconAppEnabled);
        EXPECT_EQ(MyOneSecTimer.MyControlOneSecTimer.nTrayIconAppTime, 0);
    }
}

TEST_F(NoticesTest, FlashThenOnlyTheFirstTwoStopsBringTheWindowForward)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmPrincipal"));
    mainWindow.show();
    QWidget other;
    other.show();

    // Starting the flash sets the counter to 2, and three stops take it down to -1. The first two
    // bring the window forward; the third leaves the active window alone.
    ASSERT_TRUE(TValidate::SetWindowFlash(true));
    EXPECT_EQ(MyWindowComponentInfo.nFlashWindowActive, 2);
    for (const bool bExpectForward : {true, true, false}) {
        // The other window is made active again in each pass; otherwise the main window would
        // still be in front from the pass before and the check would prove nothing. Activation
        // arrives as an event, hence processEvents.
        other.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &other);
        ASSERT_TRUE(TValidate::SetWindowFlash(false));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow() == &mainWindow, bExpectForward);
    }
    EXPECT_EQ(MyWindowComponentInfo.nFlashWindowActive, -1);
}

TEST_F(NoticesTest, SecondSoundIsSkippedWhileTheFirstPlaysAndPlaysAfterItEnds)
{
    TValidate validate;
    const QString sRing = SoundFile(QStringLiteral("Ring.wav"));
    const QString sBeep = SoundFile(QStringLiteral("Beep.wav"));

    EXPECT_TRUE(validate.PlayAudioGeneric(1, sRing));
    // A skipped sound also returns true, so only the recorded list tells whether it played.
    EXPECT_TRUE(validate.PlayAudioGeneric(1, sBeep));
    EXPECT_EQ(notifier->sounds, QStringList{sRing});
    EXPECT_TRUE(MyAppInfo.bAudioControlRunning);

    // The end of the sound is what clears the flag and lets the next one through.
    notifier->FinishSound();
    EXPECT_FALSE(MyAppInfo.bAudioControlRunning);
    EXPECT_TRUE(validate.PlayAudioGeneric(1, sBeep));
    EXPECT_EQ(notifier->sounds, (QStringList{sRing, sBeep}));
}

TEST_F(NoticesTest, MissingSoundFilePlaysNothingAndDoesNotBlockTheNext)
{
    TValidate validate;

    // A missing file is not an error to the caller. The flag must stay clear, since no sound would
    // ever end to release it.
    EXPECT_TRUE(validate.PlayAudioGeneric(0, folder->Path() + QStringLiteral("NoSuch.wav")));
    EXPECT_TRUE(notifier->sounds.isEmpty());
    EXPECT_FALSE(MyAppInfo.bAudioControlRunning);

    const QString sBeep = SoundFile(QStringLiteral("Beep.wav"));
    EXPECT_TRUE(validate.PlayAudioGeneric(0, sBeep));
    EXPECT_EQ(notifier->sounds, QStringList{sBeep});
}

} // namespace
