#include "ProgramUnderTest.h"
#include "SlowRunFactor.h"

#include "core/records/Enumerations.h"

#include "support/DevDatabaseFixture.h"
#include "support/FileMode.h"
#include "support/ProcessSignal.h"
#include "support/TcpForwarder.h"

#include <QFile>

#include <csignal>
#include <unistd.h>

namespace {

// The real program, logged in as the demo agent, whose one way to the
// database is a forwarder the test cuts: open connections dropped, new ones
// refused, as when the server goes away.
class OutageTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstRow = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        ASSERT_TRUE(program.Prepare(database.Port(), 3));
        program.SetEnvironment(QStringLiteral("KYT_OUTAGE_MARK"), program.home.filePath(QStringLiteral("outage")));
    }

    void Start()
    {
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_OUTAGE_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    void Reach(std::initializer_list<const char *> vSteps, int nLimitMs = 40000)
    {
        for (const char *sStep : vSteps)
            ASSERT_TRUE(program.WaitForStep(sStep, nLimitMs)) << sStep << "\n" << program.Story().toStdString();
    }

    void CutTheDatabase()
    {
        database.StopListening();
        database.DropConnections();
        QFile mark(program.home.filePath(QStringLiteral("outage")));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    }

    // The rows of agent 4901 since the row given, in order: "sip <state> <number>"
    // for the SIP states, "hist <event>:<action>" for the history and "agent
    // <action>" for the agent's state.
    static QStringList AgentRows(const QString &sAfter)
    {
        const QString sRows = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CASE proc_name "
                           "WHEN 'spLogAgentHistInsert' THEN CONCAT('hist ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 5), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1)) "
                           "WHEN 'spAgentStateMachine' THEN CONCAT('agent ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 2), '|', -1)) "
                           "ELSE CONCAT('sip ', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 7), '|', -1), ' ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 8), '|', -1)) END "
                           "ORDER BY id SEPARATOR ',') FROM tovi_kytagent_dev_call_log WHERE id > %1 AND ("
                           "(proc_name = 'spLogAgentHistInsert' AND arguments LIKE '%|4901|%') OR "
                           "(proc_name IN ('spSipStateMachine_v3', 'spAgentStateMachine') AND arguments LIKE '4901|%'))")
                .arg(sAfter));
        return sRows.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    TcpForwarder database{DatabasePort()};
    ProgramUnderTest program;
    QString sFirstRow;
};

// The agent's rows of the ten missed calls, in order, then the log-off at close-down.
QStringList CallsThenLogOff()
{
    QStringList vRows;
    for (int nCall = 1; nCall <= 10; ++nCall) {
        const QString sNumber = QStringLiteral("119000000%1").arg(nCall, 2, 10, QLatin1Char('0'));
        vRows << QStringLiteral("sip 9 ") + sNumber << QStringLiteral("hist TEL_CALL:HANGUP")
              << QStringLiteral("sip 1 ") + sNumber;
    }
    return vRows << QStringLiteral("agent 2");
}

// Registration refreshes (SIP states without a number) come when the PBX
// asks for them, between any two calls.
QStringList WithoutRegistrations(QStringList vRows)
{
    vRows.removeIf([](const QString &sRow) { return sRow.startsWith(QLatin1String("sip ")) && sRow.endsWith(u' '); });
    return vRows;
}

TEST_F(OutageTest, EveryRowOfAnOutageReachesTheDatabaseOrTheJournalInOrderAndEveryKeyReachesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Reach({"login-window", "registered", "available", "quiet"}));
    const QString sAtCut = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
    const QStringList vBefore = AgentRows(sFirstRow);
    ASSERT_NO_FATAL_FAILURE(CutTheDatabase());
    ASSERT_NO_FATAL_FAILURE(Reach({"database-away", "first-pause", "missed-1", "missed-2", "missed-3", "missed-4",
                                   "missed-5", "missed-6", "missed-7", "missed-8", "missed-9", "missed-10",
                                   "second-pause", "done"}));
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(25000))) << program.Story().toStdString();
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.driver.exitStatus(), QProcess::NormalExit) << story;

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Each customer's call rang at the agent before he gave up.
    const QStringList vCalls = program.Facts(QStringLiteral("call"));
    EXPECT_EQ(vCalls.size(), 10) << story;
    for (const QString &sCall : vCalls)
        EXPECT_EQ(sCall.section(u' ', 1, 1).toStdString(), "ok") << story;
    // Both pauses were refused: the first found no server to record it, the
    // second would have landed ahead of the calls' rows.
    EXPECT_EQ(program.Facts(QStringLiteral("first-pause")), QStringList{QString::number(PAUSE_UNPAUSED)}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("second-pause")), QStringList{QString::number(PAUSE_UNPAUSED)}) << story;
    // Nothing of the agent landed while the database was away.
    EXPECT_TRUE(AgentRows(sAtCut).isEmpty()) << AgentRows(sAtCut).join(u' ').toStdString();

    // The journal replays as it stands once the database is back: then every
    // row is there once, in the order the agent's day made them, and neither
    // refused pause is among them.
    const QStringList vJournal = program.JournalLines();
    for (const QString &sStatement : vJournal)
        ASSERT_TRUE(Exec(sStatement)) << sStatement.toStdString();
    const QStringList vRows = AgentRows(sFirstRow);
    ASSERT_GE(vRows.size(), vBefore.size()) << vRows.join(u' ').toStdString();
    EXPECT_EQ(vRows.mid(0, vBefore.size()), vBefore);
    EXPECT_EQ(WithoutRegistrations(vRows.mid(vBefore.size())).join(u' ').toStdString(),
              CallsThenLogOff().join(u' ').toStdString())
        << vJournal.join(u'\n').toStdString();

    // The keys pressed meanwhile all reached the window: those pressed while a
    // statement waited for the database came after it, none was lost.
    const QStringList vKeys = program.Facts(QStringLiteral("keys"));
    ASSERT_EQ(vKeys.size(), 1) << story;
    EXPECT_GT(vKeys.first().section(u' ', 0, 0).toInt(), 100) << story;
}

// One installation shared by the users of a workstation: the program folder
// is root's and the agent runs as another user. His log and journal land in
// his own folder, his alone from their creation, and the journal replays.
TEST_F(OutageTest, AnotherUsersLogAndJournalLandInHisOwnFolderAndTheJournalReplays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running the program as another user needs root";
    constexpr uid_t nOtherUser = 65534;
    ASSERT_TRUE(program.RunAs(nOtherUser, 65534));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Reach({"login-window", "registered", "available", "quiet"}));
    const QString sAtCut = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
    ASSERT_NO_FATAL_FAILURE(CutTheDatabase());
    ASSERT_NO_FATAL_FAILURE(Reach({"database-away", "first-pause"}));
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(25000))) << program.Story().toStdString();
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.driver.exitStatus(), QProcess::NormalExit) << story;

    const QString sUserFolder = program.UserHome() + QStringLiteral("/.local/share/Quorvel/KytAgent/");
    const QString sJournal = sUserFolder + QStringLiteral("SQLError/QUERYSQLERROR.sql");
    const QStringList vLogs =
        QDir(sUserFolder + QStringLiteral("Log")).entryList({QStringLiteral("GENERAL_*.log")}, QDir::Files);
    ASSERT_EQ(vLogs.size(), 1) << story;
    EXPECT_FALSE(FileLines(sUserFolder + QStringLiteral("Log/") + vLogs.first()).isEmpty());
    for (const QString &sPath :
         {sUserFolder + QStringLiteral("Log"), sUserFolder + QStringLiteral("Log/") + vLogs.first(),
          sUserFolder + QStringLiteral("SQLError"), sJournal, sUserFolder + QStringLiteral("4901/Lib/Custom.ini")}) {
        const QFileInfo file(sPath);
        EXPECT_EQ(file.ownerId(), nOtherUser) << sPath.toStdString();
        EXPECT_EQ(FileMode(sPath), file.isDir() ? 0700u : 0600u)
            << sPath.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(program.home.filePath(QStringLiteral("Log")))) << story;
    EXPECT_FALSE(QFileInfo::exists(program.home.filePath(QStringLiteral("SQLError")))) << story;

    // The close-down's log-off found no database and waits in the journal; replayed, it is there.
    EXPECT_TRUE(AgentRows(sAtCut).isEmpty()) << story;
    const QStringList vJournal = FileLines(sJournal);
    ASSERT_FALSE(vJournal.isEmpty()) << story;
    for (const QString &sStatement : vJournal)
        ASSERT_TRUE(Exec(sStatement)) << sStatement.toStdString();
    EXPECT_TRUE(AgentRows(sAtCut).contains(QStringLiteral("agent 2"))) << AgentRows(sAtCut).join(u' ').toStdString();
}

} // namespace
