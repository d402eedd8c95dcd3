/*
 * Runs a probe program in a scratch home, brings its session to an end and judges how it went by
 * the time taken, the exit code, the lines it printed and its log files. Start must come first and
 * returns only once the probe has said READY. The probe's first number is the session's time limit
 * in milliseconds, and an optional word after it picks the situation.
 */
#include "support/ProcessSignal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A logged-in program in a process of its own, ended by a real signal.
class SessionEndTest : public ::testing::Test
{
protected:
    // The READY line is consumed here, so Printed later gives only what came after it.
    void Start(const QStringList &args)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        probe.setProcessEnvironment(environment);
        // The agent's own settings land in the scratch folder, not in the folder the tests run from.
        probe.setWorkingDirectory(home.path());
        probe.start(QStringLiteral(KYT_SESSION_PROBE), QStringList{QStringLiteral("session")} + args);
        ASSERT_TRUE(probe.waitForReadyRead(10000));
        ASSERT_EQ(probe.readLine().trimmed(), QByteArray("READY"));
    }

    // Sends the signal and gives how long the process took to end (-1: it did not).
    qint64 EndWith(int nSignal, int nWaitMs)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        SignalIfRunning(probe, nSignal);
        if (!probe.waitForFinished(nWaitMs))
            return -1;
        return elapsed.elapsed();
    }

    // Reading empties the buffer, so a second call gives only what was printed since the first.
    QStringList Printed()
    {
        return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Joins the application logs found in the scratch home, so after several starts in one test it
    // can also hold lines of the earlier ones.
    QString AppLog() const
    {
        QString sText;
        for (const QFileInfo &file : QDir(home.path() + QStringLiteral("/Log")).entryInfoList({"APP_*.log"})) {
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly))
                sText += QString::fromLatin1(log.readAll());
        }
        return sText;
    }

    // Only a probe that a failed test left running is killed here.
    void TearDown() override
    {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(5000);
        }
    }

    QTemporaryDir home;
    QProcess probe;
};

TEST_F(SessionEndTest, EachEndSignalRecordsUnpauseThenLogoutAndWritesTheLogs)
{
    for (const int nSignal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(nSignal);
        Start({QStringLiteral("20000")});
        const qint64 nTookMs = EndWith(nSignal, 30000);
        ASSERT_GE(nTookMs, 0);
        EXPECT_LT(nTookMs, 20000);
        // A normal exit with code 0 shows that the signal was caught and handled; its default
        // action would have ended the process as a crash.
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(Printed(), QStringList({"STATE 4:12:1", "STATE 2::5", "ENDED"}));
        const QString sLog = AppLog();
        EXPECT_TRUE(sLog.contains(QStringLiteral("Waiting in the ring.")));
        EXPECT_TRUE(sLog.contains(QStringLiteral("Signal %1 received: ending the session.").arg(nSignal)));
    }
}

TEST_F(SessionEndTest, TheSessionEndsWhileTheLoginWindowIsUpAndNoAgentStateIsRecorded)
{
    Start({QStringLiteral("20000"), QStringLiteral("login")});
    const qint64 nTookMs = EndWith(SIGTERM, 30000);
    ASSERT_GE(nTookMs, 0);
    // The close-down's own limit before login, well inside the session's bound.
    EXPECT_LT(nTookMs, 15000);
    EXPECT_EQ(probe.exitCode(), 0);
    // Nobody logged in: no state of any agent is recorded.
    EXPECT_EQ(Printed(), QStringList({"ENDED"}));
}

TEST_F(SessionEndTest, AStuckCloseDownStillEndsWithinTheBoundWithItsLogsWritten)
{
    Start({QStringLiteral("3000"), QStringLiteral("hang")});
    const qint64 nTookMs = EndWith(SIGTERM, 15000);
    ASSERT_GE(nTookMs, 0);
    // The lower limit shows that the 3000 ms were really waited out, the upper one that they were
    // enforced. ENDED is absent from the output because the close-down never finished.
    EXPECT_GE(nTookMs, 3000);
    EXPECT_LT(nTookMs, 6000);
    EXPECT_EQ(Printed(), QStringList({"STATE 4:12:1", "STATE 2::5"}));
    const QString sLog = AppLog();
    EXPECT_TRUE(sLog.contains(QStringLiteral("Signal 15 received: ending the session.")));
    EXPECT_TRUE(sLog.contains(QStringLiteral("The session end did not finish within 3000 ms; ending now.")));
}

TEST_F(SessionEndTest, TheSessionManagersQuitEndsTheDayWithoutAQuestion)
{
    // No signal is sent here: the word "quit" makes the probe get the request itself, so the test
    // only waits for its end.
    Start({QStringLiteral("20000"), QStringLiteral("quit")});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(Printed(), QStringList({"STATE 4:12:1", "STATE 2::5", "ENDED"}));
    EXPECT_TRUE(AppLog().contains(QStringLiteral("The desktop session asked the program to quit: ending the session.")));
}

} // namespace
