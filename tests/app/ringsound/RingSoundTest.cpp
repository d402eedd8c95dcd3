#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"

#include <QDataStream>
#include <QFile>

#include <csignal>
#include <cmath>
#include <numbers>

namespace {

// Two seconds of ring tone, 8 kHz mono 16-bit PCM.
bool WriteRingTone(const QString &sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    constexpr quint32 nRate = 8000;
    constexpr quint32 nFrames = 2 * nRate;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + nFrames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << nRate << nRate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << nFrames * 2;
    for (quint32 i = 0; i < nFrames; ++i)
        out << static_cast<qint16>(8000 * std::sin(2 * std::numbers::pi * 425.0 * i / nRate));
    return true;
}

// The real program with a ring sound in its program folder, logged in as the
// working-day agent, rung by a caller on the development PBX.
class RingSoundTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        ASSERT_TRUE(WriteRingTone(program.home.filePath(QStringLiteral("Lib/RingIn.wav"))));
    }

    ProgramUnderTest program;
};

TEST_F(RingSoundTest, IncomingCallPlaysTheRingSoundToItsEndAndIsThenAnswered)
{
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_RINGSOUND_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "ring-played", "in-call",
                             "caller-hung-up"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    ::kill(static_cast<pid_t>(program.driver.processId()), SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("ring-playing")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("caller")), QStringList{QStringLiteral("ok")}) << story;
}

} // namespace
