#include "ProgramUnderTest.h"
#include "SlowRunFactor.h"
#include "SoundServer.h"
#include "WaveFile.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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

// The settings file as the program folder's sample leaves it (sAudio empty:
// no [AUDIO] section) or with the [AUDIO] lines given.
bool SetAudioSection(ProgramUnderTest &program, const QString &sAudio)
{
    QFile settings(program.home.filePath(QStringLiteral("Lib/Config.ini")));
    if (!settings.open(QIODevice::ReadOnly))
        return false;
    QString sText = QString::fromUtf8(settings.readAll());
    settings.close();
    sText.truncate(sText.indexOf(QStringLiteral("[AUDIO]")));
    if (!sAudio.isEmpty())
        sText += QStringLiteral("[AUDIO]\r\n") + sAudio;
    return settings.open(QIODevice::WriteOnly | QIODevice::Truncate) && settings.write(sText.toUtf8()) > 0;
}

QString Pactl(const SoundServer &sound, const QStringList &vArguments)
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), sound.Address());
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), vArguments);
    return pactl.waitForFinished(5000) ? QString::fromUtf8(pactl.readAllStandardOutput()).trimmed() : QString();
}

// The name of the device that the voice engine's stream of the call ("phone")
// plays to (sKind "sink") or records from ("source"); empty while there is none.
QString CallStreamDevice(const SoundServer &sound, const QString &sKind)
{
    const bool bSink = sKind == QLatin1String("sink");
    const QString sStreams = Pactl(sound, {QStringLiteral("list"), bSink ? QStringLiteral("sink-inputs")
                                                                         : QStringLiteral("source-outputs")});
    const QRegularExpression deviceIndex(bSink ? QStringLiteral("Sink: (\\d+)") : QStringLiteral("Source: (\\d+)"));
    const QStringList vDevices = Pactl(sound, {QStringLiteral("list"), QStringLiteral("short"), sKind + u's'}).split(u'\n');
    for (const QString &sStream : sStreams.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")))) {
        const QRegularExpressionMatch index = deviceIndex.match(sStream);
        if (!sStream.contains(QStringLiteral("media.name = \"phone\"")) || !index.hasMatch())
            continue;
        for (const QString &sDevice : vDevices)
            if (sDevice.section(u'\t', 0, 0) == index.captured(1))
                return sDevice.section(u'\t', 1, 1);
    }
    return {};
}

// The call's sound is on the sound server's default speaker and microphone.
void ExpectTheCallOnTheDefaultDevices(const SoundServer &sound, const std::string &story)
{
    const QString sSpeaker = Pactl(sound, {QStringLiteral("get-default-sink")});
    const QString sMicrophone = Pactl(sound, {QStringLiteral("get-default-source")});
    ASSERT_FALSE(sSpeaker.isEmpty());
    const QDeadlineTimer deadline(SlowRunScaled(10000));
    while ((CallStreamDevice(sound, QStringLiteral("sink")).isEmpty() ||
            CallStreamDevice(sound, QStringLiteral("source")).isEmpty()) && !deadline.hasExpired())
        QTest::qWait(100);
    EXPECT_EQ(CallStreamDevice(sound, QStringLiteral("sink")), sSpeaker) << story;
    EXPECT_EQ(CallStreamDevice(sound, QStringLiteral("source")), sMicrophone) << story;
}

// Two audio-device checks, then a call answered and, once the test has
// looked at its sound, hung up by the agent.
void RunTwoChecksAndACall(ProgramUnderTest &program, const SoundServer &sound)
{
    program.SetEnvironment(QStringLiteral("PULSE_SERVER"), sound.Address());
    program.SetEnvironment(QStringLiteral("KYT_DEVICE_CALL_FOLDER"), program.home.path());
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QString()));
    for (const char *step : {"login-window", "registered", "available", "first-check", "second-check", "ringing",
                             "in-call"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    ExpectTheCallOnTheDefaultDevices(sound, program.Story().toStdString());
    QFile(QDir(program.home.path()).filePath(QStringLiteral("heard"))).open(QIODevice::WriteOnly);
    for (const char *step : {"heard", "hung-up"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(25000)));
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("caller")), QStringList{QStringLiteral("ok")}) << story;
}

// A program folder whose settings have no [AUDIO] section, as the sample
// leaves it: the default-device caption names the sound server's defaults, no
// check reports an invalid device, and the call's sound is on them.
TEST_F(RingSoundTest, SettingsWithoutAudioDevicesUseTheDefaultDevicesWithoutANotice)
{
    ASSERT_TRUE(SetAudioSection(program, QString()));
    SoundServer sound;
    ASSERT_TRUE(sound.Start());
    RunTwoChecksAndACall(program, sound);
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("first-check")), QStringList{QStringLiteral("1 0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("second-check")), QStringList{QStringLiteral("1 0")}) << story;
}

// The stored devices, a headset unplugged since: each check reports them, and
// the call still connects with its sound on the default devices.
TEST_F(RingSoundTest, VanishedDevicesAreReportedAtEachCheckAndTheCallUsesTheDefaults)
{
    ASSERT_TRUE(SetAudioSection(program, QStringLiteral("DeviceIn=Headset USB Mono\r\nDeviceOut=Headset USB Stereo\r\n"
                                                         "DeviceRing=Headset USB Stereo\r\n")));
    SoundServer sound;
    ASSERT_TRUE(sound.Start());
    RunTwoChecksAndACall(program, sound);
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("first-check")), QStringList{QStringLiteral("0 1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("second-check")), QStringList{QStringLiteral("0 2")}) << story;
}

} // namespace
