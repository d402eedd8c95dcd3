#include "ProgramUnderTest.h"
#include "WaveFile.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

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

} // namespace
