// The players and the device counts of a program whose sound module is not
// beside it: this test program is built to look for a module that is not there.
#include "WaveFile.h"

#include "platform/audio/AudioDevices.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundModule.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <gtest/gtest.h>

TEST(SoundlessTest, NothingPlaysNoDeviceIsCountedAndTheMissingModuleIsLoggedOnce)
{
    QStringList vLogged;
    SoundModule::SetFailureLog([&vLogged](const QString &sText) { vLogged.append(sText); });
    // The login may count the devices on a thread of its own while the
    // window's thread plays: the module is looked for once.
    int nOutputsElsewhere = -1;
    std::thread counting([&nOutputsElsewhere] { nOutputsElsewhere = AudioDevices::OutputCount(); });
    EXPECT_EQ(AudioDevices::InputCount(), 0);
    counting.join();
    EXPECT_EQ(nOutputsElsewhere, 0);
    EXPECT_EQ(AudioDevices::OutputCount(), 0);
    EXPECT_TRUE(AudioPlayer::OutputNames().isEmpty());

    QTemporaryDir folder;
    const QString sRing = folder.filePath(QStringLiteral("RingIn.wav"));
    ASSERT_TRUE(WaveFile::writeTone(sRing, 0.2, 8000, 1));
    AudioPlayer player;
    QSignalSpy finished(&player, &AudioPlayer::Finished);
    AudioPlayer::SetVolume(40);
    EXPECT_FALSE(player.Play(-1, sRing));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(AudioPlayer::Volume(), 40);
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 0);
    AudioPlayer::SetVolume(100);

    ASSERT_EQ(vLogged.size(), 1) << vLogged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(vLogged.front().startsWith(QStringLiteral("The sound module could not be loaded")));
    EXPECT_TRUE(vLogged.front().contains(QStringLiteral(KYT_SOUND_NAME))) << vLogged.front().toStdString();
    SoundModule::SetFailureLog({});
}
