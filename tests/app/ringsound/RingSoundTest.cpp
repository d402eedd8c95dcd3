#include "ProgramUnderTest.h"
#include "SlowRunFactor.h"
#include "SoundServer.h"
#include "WaveFile.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

// The real program with a ring sound in its program folder, logged in as the
// working-day agent, rung by a caller on the development PBX.
class RingSoundTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        ASSERT_TRUE(WaveFile::writeTone(program.home.filePath(QStringLiteral("Lib/RingIn.wav")), 2));
    }

    ProgramUnderTest program;
};

TEST_F(RingSoundTest, IncomingCallPlaysTheRingSoundToItsEndAndIsThenAnswered)
{
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "ring-played", "in-call",
                             "caller-hung-up"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("ring-playing")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("caller")), QStringList{QStringLiteral("ok")}) << story;
}

// The sound server goes away after the login, as a restarting PulseAudio
// does: a call still rings at once and is answered, without sound devices.
TEST_F(RingSoundTest, CallRingsPromptlyAndIsAnsweredWhileTheSoundServerIsAway)
{
    SoundServer sound;
    ASSERT_TRUE(sound.Start());
    program.SetEnvironment(QStringLiteral("PULSE_SERVER"), sound.Address());
    const QString sRingWhen = program.home.filePath(QStringLiteral("ring-now"));
    program.SetEnvironment(QStringLiteral("KYT_RING_WHEN_FILE"), sRingWhen);
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QString()));
    for (const char *step : {"login-window", "registered", "available"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    sound.Stop();
    QFile(sRingWhen).open(QIODevice::WriteOnly);
    for (const char *step : {"told-to-ring", "ringing", "ring-played", "in-call", "caller-hung-up"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));

    const std::string story = program.Story().toStdString();
    const QStringList vRingingMs = program.Facts(QStringLiteral("ringing-after-ms"));
    ASSERT_EQ(vRingingMs.size(), 1) << story;
    EXPECT_LT(vRingingMs[0].toInt(), SlowRunScaled(2000)) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("speakers")), QStringList{QStringLiteral("0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("caller")), QStringList{QStringLiteral("ok")}) << story;
}

// The agent's settings name the devices of the sound server (the test's own); the
// main timer's audio-device step runs at every tick while the server is
// there, after it went away and after it came back. The invalid-device notice
// comes at each look-up that misses the devices, and never while they are there.
TEST_F(RingSoundTest, InvalidDeviceNoticeComesAtEachCheckWhileTheSoundServerIsAway)
{
    SoundServer sound;
    ASSERT_TRUE(sound.Start());
    program.SetEnvironment(QStringLiteral("PULSE_SERVER"), sound.Address());
    program.SetEnvironment(QStringLiteral("KYT_DEVICE_NOTICE_FOLDER"), program.home.path());
    const auto tell = [this](const char *sFile) {
        QFile(QDir(program.home.path()).filePath(QLatin1String(sFile))).open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QString()));
    for (const char *step : {"login-window", "registered", "available", "checked-with-sound"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    sound.Stop();
    tell("gone");
    for (const char *step : {"sound-gone", "checked-without-sound", "checked-again-without-sound"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    ASSERT_TRUE(sound.Start());
    tell("back");
    for (const char *step : {"sound-back", "checked-with-sound-back"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(25000)));

    // Each fact: the devices found (1 or 0), then the notices shown so far.
    const std::string story = program.Story().toStdString();
    const QList<std::pair<const char *, const char *>> vExpected{{"with-sound", "1 0"},
                                                                  {"without-sound", "0 1"},
                                                                  {"still-without-sound", "0 2"},
                                                                  {"sound-back", "1 2"}};
    for (const auto &[sWhen, sFact] : vExpected)
        EXPECT_EQ(program.Facts(QLatin1String(sWhen)).join(u'|').toStdString(), sFact) << sWhen << "\n" << story;
}

// The sound server goes while the agent talks: the call goes on, is held,
// resumed and hung up as any other, and the agent is told at the next check.
TEST_F(RingSoundTest, SoundServerGoneDuringACallLeavesTheCallToEndNormally)
{
    SoundServer sound;
    ASSERT_TRUE(sound.Start());
    program.SetEnvironment(QStringLiteral("PULSE_SERVER"), sound.Address());
    program.SetEnvironment(QStringLiteral("KYT_DEVICE_NOTICE_FOLDER"), program.home.path());
    program.SetEnvironment(QStringLiteral("KYT_DEVICE_NOTICE_CALL"), QStringLiteral("1"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QString()));
    for (const char *step : {"login-window", "registered", "available", "ringing", "in-call"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    sound.Stop();
    QFile(QDir(program.home.path()).filePath(QStringLiteral("gone"))).open(QIODevice::WriteOnly);
    for (const char *step : {"sound-gone", "checked-without-sound", "held", "resumed", "hung-up"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(25000)));

    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("without-sound")), QStringList{QStringLiteral("0 1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("in-call-without-sound")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("caller")), QStringList{QStringLiteral("ok")}) << story;
    EXPECT_TRUE(program.printed.contains(QStringLiteral("ENDED 0"))) << story;
}

} // namespace
