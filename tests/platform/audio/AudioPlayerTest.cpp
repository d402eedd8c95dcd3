#include "WaveFile.h"

#include "platform/audio/AudioDevices.h"
#include "platform/audio/AudioPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The program folder's sounds played on the development platform's sound
// server (PULSE_SERVER), as the ring of an incoming call plays them.
class AudioPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(AudioPlayer::OutputNames().isEmpty())
            << "no sound server: start the development platform and export PULSE_SERVER";
    }

    QString Path(const QString &sName) const { return folder.filePath(sName); }

    QTemporaryDir folder;
    AudioPlayer player;
    QSignalSpy finished{&player, &AudioPlayer::Finished};
};

// The login's device check counts what the sound server offers.
TEST_F(AudioPlayerTest, TheSoundServersDevicesAreCounted)
{
    EXPECT_EQ(AudioDevices::OutputCount(), AudioPlayer::OutputNames().size());
    EXPECT_GT(AudioDevices::InputCount(), 0);
}

TEST_F(AudioPlayerTest, RingFilePlaysToItsEndEachTimeTheCallRingsAgain)
{
    const QString sRing = Path(QStringLiteral("RingIn.wav"));
    ASSERT_TRUE(WaveFile::writeTone(sRing, 0.5, 8000, 1));
    for (int nRing = 1; nRing <= 3; ++nRing) {
        QElapsedTimer played;
        played.start();
        ASSERT_TRUE(player.Play(-1, sRing));
        EXPECT_TRUE(player.IsPlaying());
        ASSERT_TRUE(finished.wait(10000)) << "ring " << nRing;
        // At least half the sound: a ring cut short fails, while the sound
        // server's clock may run a little ahead of ours on a loaded machine.
        EXPECT_GE(played.elapsed(), 250) << "ring " << nRing << " ended before its sound";
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(finished.count(), nRing);
    }
}

// An output of the sound server that only this test plays into, so the other
// tests' rings cannot reach what it measures; unloaded at the end.
class PrivateSink
{
public:
    PrivateSink()
        : sName(QStringLiteral("kyt_volume_%1").arg(QCoreApplication::applicationPid()))
    {
        QProcess load;
        load.start(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                             QStringLiteral("sink_name=") + sName,
                                             QStringLiteral("sink_properties=device.description=") + sName});
        if (load.waitForFinished(5000) && load.exitCode() == 0)
            sModule = QString::fromUtf8(load.readAllStandardOutput()).trimmed();
    }
    ~PrivateSink()
    {
        if (!sModule.isEmpty())
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), sModule});
    }

    // The sink's place among the player's device numbers, once the player
    // lists it by its description; -1 if it never does.
    int DeviceNumber() const
    {
        QElapsedTimer waited;
        waited.start();
        while (!sModule.isEmpty() && waited.elapsed() < 5000) {
            if (const qsizetype n = AudioPlayer::OutputNames().indexOf(sName); n >= 0)
                return static_cast<int>(n);
            QTest::qWait(50);
        }
        return -1;
    }
    QString Monitor() const { return sName + QStringLiteral(".monitor"); }

private:
    QString sName;
    QString sModule;
};

// The loudest sample the sound server mixed into the private sink while the
// tone played there at nVolume, as the sink's monitor heard it.
int LoudestHeard(AudioPlayer &player, QSignalSpy &finished, const PrivateSink &sink, int nDevice,
                 const QString &sTone, int nVolume)
{
    QProcess monitor;
    monitor.start(QStringLiteral("parec"), {QStringLiteral("-d"), sink.Monitor(),
                                            QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                            QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                                            QStringLiteral("--latency-msec=50")});
    if (!monitor.waitForStarted(5000))
        return -1;
    // The recording stream connects before the sound starts.
    QTest::qWait(300);
    finished.clear();
    AudioPlayer::SetVolume(nVolume);
    if (!player.Play(nDevice, sTone) || !finished.wait(10000))
        return -1;
    QTest::qWait(300);
    monitor.terminate();
    monitor.waitForFinished(5000);
    const QByteArray heard = monitor.readAllStandardOutput();
    int nLoudest = 0;
    for (qsizetype n = 0; n + 1 < heard.size(); n += 2) {
        const auto nSample = static_cast<qint16>(static_cast<quint8>(heard[n]) | (static_cast<quint8>(heard[n + 1]) << 8));
        nLoudest = std::max(nLoudest, std::abs(static_cast<int>(nSample)));
    }
    return nLoudest;
}

// What the ring's volume bar and mute set is what the sound server gets.
TEST_F(AudioPlayerTest, VolumeScalesWhatTheSoundServerPlays)
{
    const QString sRing = Path(QStringLiteral("RingIn.wav"));
    ASSERT_TRUE(WaveFile::writeTone(sRing, 0.5, 8000, 1));
    const PrivateSink sink;
    const int nDevice = sink.DeviceNumber();
    ASSERT_GE(nDevice, 0) << "the sound server took no sink of the test's own";
    const int nFull = LoudestHeard(player, finished, sink, nDevice, sRing, 100);
    ASSERT_GT(nFull, 3000) << "the monitor heard nothing of the tone";
    const int nThird = LoudestHeard(player, finished, sink, nDevice, sRing, 30);
    EXPECT_NEAR(nThird, nFull * 0.3, nFull * 0.1);
    EXPECT_LT(LoudestHeard(player, finished, sink, nDevice, sRing, 0), nFull / 50);
    AudioPlayer::SetVolume(100);
}

TEST_F(AudioPlayerTest, EveryFormatAndDeviceNumberEndsWithOneFinish)
{
    struct Case {
        const char *sName;
        int nRate;
        int nChannels;
        int nDevice;
    };
    for (const Case &c : {Case{"mono8k.wav", 8000, 1, 0}, Case{"stereo44k.wav", 44100, 2, -1},
                          Case{"mono16k.wav", 16000, 1, 99}}) {
        ASSERT_TRUE(WaveFile::writeTone(Path(c.sName), 0.2, c.nRate, c.nChannels));
        finished.clear();
        ASSERT_TRUE(player.Play(c.nDevice, Path(c.sName))) << c.sName;
        ASSERT_TRUE(finished.wait(10000)) << c.sName;
        QTest::qWait(300);
        EXPECT_EQ(finished.count(), 1) << c.sName;
    }
}

TEST_F(AudioPlayerTest, FileThatIsNoSoundEndsAtOnceAndAMissingOneIsRefused)
{
    QFile broken(Path(QStringLiteral("RingIn.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20);
    broken.close();
    ASSERT_TRUE(player.Play(-1, broken.fileName()));
    EXPECT_TRUE(finished.wait(5000));
    EXPECT_FALSE(player.IsPlaying());

    EXPECT_FALSE(player.Play(-1, Path(QStringLiteral("RingOut.wav"))));
}

TEST_F(AudioPlayerTest, NewSoundReplacesTheOneStillPlaying)
{
    const QString sLong = Path(QStringLiteral("long.wav"));
    const QString sShort = Path(QStringLiteral("short.wav"));
    ASSERT_TRUE(WaveFile::writeTone(sLong, 5, 8000, 1));
    ASSERT_TRUE(WaveFile::writeTone(sShort, 0.2, 8000, 1));
    ASSERT_TRUE(player.Play(-1, sLong));
    QTest::qWait(200);
    QElapsedTimer played;
    played.start();
    ASSERT_TRUE(player.Play(-1, sShort));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_LT(played.elapsed(), 3000);
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
