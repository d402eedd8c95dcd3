#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ScriptedHttpServer.h"
#include "support/TcpForwarder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

// The real program, logged in as the working-day agent, reaches the database
// through a forwarder the test can make hang, and the web services through a
// server of the test's own that answers after three seconds.
class CloseDownTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        for (const QByteArray &sPath : {QByteArray("/"), QByteArray("/modules/ws/agent/get_generic_info.php")})
            web.Script(sPath, {200, "{}", 3000});
        ASSERT_TRUE(program.Prepare(path.Port(), 3));
        program.SetEnvironment(QStringLiteral("KYT_CLOSEDOWN_GATE"), program.home.filePath(QStringLiteral("jobs")));
        program.SetEnvironment(QStringLiteral("KYT_CLOSEDOWN_WEB"), web.Url("/"));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLOSEDOWN_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    TcpForwarder path{DatabasePort()};
    ScriptedHttpServer web;
    ProgramUnderTest program;
};

// The end signal while every kind of background job still works: the reads
// wait on a database that hangs on new connections, the web requests on a
// slow server. The close-down waits for all of them and the program ends as
// it should, with nothing left running to meet its teardown.
TEST_F(CloseDownTest, TheSessionsEndWhileEveryBackgroundJobWorksEndsCleanly)
{
    for (const char *step : {"login-window", "registered", "available"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    path.Hold();
    QFile gate(program.home.filePath(QStringLiteral("jobs")));
    ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
    const QString sJobs = program.WaitForLine(QStringLiteral("FACT jobs "), 30000);
    EXPECT_GE(sJobs.section(u' ', 2).toInt(), 8) << program.Story().toStdString();

    // The web server answers while the test waits.
    QElapsedTimer waited;
    waited.start();
    while (program.driver.state() != QProcess::NotRunning && waited.elapsed() < 30000)
        QTest::qWait(50);
    ASSERT_EQ(program.driver.state(), QProcess::NotRunning) << program.Story().toStdString();
    program.Story();
    EXPECT_EQ(program.driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.driver.exitCode(), 0) << program.Story().toStdString();
    EXPECT_TRUE(program.printed.contains(QStringLiteral("ENDED 0"))) << program.Story().toStdString();
}

} // namespace
