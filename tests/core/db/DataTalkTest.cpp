/*
 * Runs statements and procedure calls through TdtmDataTalk and checks which server they reach, how
 * often a connection is tried, and what the log and the journal keep. A TcpForwarder in front of
 * the real server shows which route a connection took, and ClosedPort stands for a server that is
 * down. Connection settings are globals that the background threads read when they run, so a test
 * waits for those threads before it changes a setting or counts results.
 */
#include "DataTalkFixture.h"
#include "support/TcpForwarder.h"

#include "core/log/Logger.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/db/StoredProcedure.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

class DataTalkTest : public DataTalkFixture
{
protected:
    // The values go into the text unescaped, so they must not contain a quote. A semicolon, as in
    // "a;b", is fine.
    QString Insert(const QString &sMarkerValue, const QString &sNote = QStringLiteral("n")) const
    {
        return QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('") + sMarkerValue +
               QStringLiteral("', '") + sNote + QStringLiteral("')");
    }

    // The query lives only for this call, so a test that reads result rows calls Execute with a
    // query of its own. The connection belongs to the caller and can stay open from one call to
    // the next.
    bool Run(DatabaseConnection &con, const QString &sSQL, int nType, bool bThreaded, TTargetDatabase tTarget,
             bool bLogAvoid = false)
    {
        DatabaseQuery query;
        query.SetSQL(sSQL);
        return dtmDataTalk->Execute(con, query, nType, bThreaded, tTarget, bLogAvoid);
    }

    TdtmDataTalk dataTalk;
};

TEST_F(DataTalkTest, SelectOnReplicaGoesToReplicaWithMasterCredentials)
{
    // Master and replica are the same server here; the forwarder's port and its count of accepted
    // connections tell the two routes apart.
    TcpForwarder replica(DatabasePort());
    MyLoginConf.nSlaveDBPort = replica.Port();

    DatabaseConnection con;
    DatabaseQuery query;
    query.SetSQL(QStringLiteral("SELECT 7 UNION SELECT 8"));
    ASSERT_TRUE(dataTalk.Execute(con, query, SQL_TYPE_SELECT, false, TARGET_DATABASE_SLAVE, false));
    EXPECT_EQ(con.Port(), replica.Port());
    EXPECT_EQ(replica.Accepted(), 1);
    EXPECT_EQ(query.RecordCount(), 2);
    ASSERT_TRUE(query.Rows().next());
    EXPECT_EQ(query.Rows().value(0).toInt(), 7);
    EXPECT_EQ(LogLinesWith(QStringLiteral("After (Select) Query Execution. (RecordCount: 2)")).size(), 1);
    // Address, database and port are logged as they are, while user and password are replaced by
    // the word "protected".
    EXPECT_EQ(LogLinesWith(QStringLiteral("Server::127.0.0.1; Database::") + DatabaseName() +
                           QStringLiteral("; User_Name::protected; Password::protected; Port::") +
                           QString::number(replica.Port()) + QStringLiteral(">>"))
                  .size(),
              1);
}

TEST_F(DataTalkTest, WriteAimedAtReplicaRunsOnMasterEvenOnAConnectionOpenOnTheReplica)
{
    TcpForwarder replica(DatabasePort());
    MyLoginConf.nSlaveDBPort = replica.Port();

    DatabaseConnection con;
    // Leaves the connection open on the replica, so the write below must move it and cannot simply
    // reuse it.
    ASSERT_TRUE(Run(con, QStringLiteral("SELECT 1"), SQL_TYPE_SELECT, false, TARGET_DATABASE_SLAVE));
    ASSERT_EQ(con.Port(), replica.Port());

    ASSERT_TRUE(Run(con, Insert(sMarker), SQL_TYPE_INSERT, false, TARGET_DATABASE_SLAVE));
    EXPECT_EQ(con.Port(), DatabasePort());
    // The one accepted connection is that of the SELECT; the write added none.
    EXPECT_EQ(replica.Accepted(), 1);
    EXPECT_EQ(CountRows(sMarker), 1);
}

TEST_F(DataTalkTest, RefusedUserIsTriedOnceWithoutWaitingAndNeverLogged)
{
    MyConfigInfo.sDatabasePass = QStringLiteral("not-the-password-7f3a");
    // A single wait of 3000 ms would break the 1500 ms limit below, so that limit shows that a
    // refused login is not tried again.
    MyConfigInfo.nDatabaseRecInterval = 3000;

    DatabaseConnection con;
    EXPECT_EQ(dataTalk.Connect(con, QStringLiteral("mysql"), QStringLiteral("127.0.0.1"), QStringLiteral("kytcore"),
                               MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass, DatabasePort()),
              -1);

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Run(con, Insert(sMarker), SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER));
    EXPECT_LT(elapsed.elapsed(), 1500);
    EXPECT_EQ(LogLinesWith(QStringLiteral("calling Connect process (Step 1).")).size(), 1);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("(Step 2)")).isEmpty());
    EXPECT_EQ(LogLinesWith(QStringLiteral("WARNING[001] TdtmDataTalk.CheckConnection: Error during Database "
                                          "Re-Connection process (Step 1).")).size(), 1);
    const QStringList refusals = LogLinesWith(QStringLiteral(" during Connection to Database."));
    // One refusal comes from the direct Connect call, the other from the single attempt inside
    // Execute.
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_TRUE(refusals[0].contains(QStringLiteral("Access denied for user 'protected'")));
    EXPECT_TRUE(LogLinesWith(MyConfigInfo.sDatabasePass).isEmpty());
    EXPECT_EQ(CountRows(sMarker), 0);
}

TEST_F(DataTalkTest, ServerDownIsTriedEveryAttemptWithTheIntervalThenTheWriteIsJournaled)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 40;

    DatabaseConnection con;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Run(con, Insert(sMarker, QStringLiteral("a;b")), SQL_TYPE_UPDATE, false, TARGET_DATABASE_MASTER));
    // Twelve attempts at 40 ms each make at least 480 ms.
    EXPECT_GE(elapsed.elapsed(), nDatabaseConnectAttempts * 40);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Database Re-Connection process (Step ")).size(),
              nDatabaseConnectAttempts);
    // Each step is logged twice, once when the attempt starts and once when it fails, so the last
    // step appears in two lines.
    EXPECT_EQ(LogLinesWith(QStringLiteral("(Step 12).")).size(), 2);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("(Step 13)")).isEmpty());
    EXPECT_EQ(LogLinesWith(QStringLiteral("TdtmDataTalk.Execute: Error during CheckConnection process.")).size(), 1);

    // The semicolon inside the value stays as it is, and the journal ends the statement with one
    // of its own.
    EXPECT_EQ(JournalLines(), QStringList({Insert(sMarker, QStringLiteral("a;b")) + QLatin1Char(';')}));
}

// The journal used to hold the procedure's name alone, which replays nothing.
TEST_F(DataTalkTest, ProcedureCallThatFindsNoServerIsJournaledWithItsValuesAndReplaysAsAsked)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    // Both calls below go through their full run of attempts, so the wait is kept to 1 ms.
    MyConfigInfo.nDatabaseRecInterval = 1;
    // Holds a single quote, a backslash and a double quote: if the journal did not escape them,
    // the replayed call would break or pass a different text.
    const QString sText = sMarker + QStringLiteral("'); DROP TABLE x; -- \\ \"");
    DatabaseConnection con;
    StoredProcedure procedure;
    procedure.SetName(QStringLiteral("spDevDataTalkTest"));
    for (const QVariant &value : {QVariant(5), QVariant(), QVariant(sText)})
        procedure.AddParam(value);
    EXPECT_FALSE(dataTalk.SPExec(con, procedure));
    EXPECT_FALSE(dataTalk.SPPrepare(con, procedure));

    const QStringList journal = JournalLines();
    // SPExec and SPPrepare each journal the complete call, so the two lines are equal.
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal[0], journal[1]);
    // Replays the journal line as plain SQL. The procedure records its arguments joined by "|",
    // which shows that the number, the null and the text arrive as they were given.
    ASSERT_TRUE(Exec(journal[0]));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE arguments LIKE '%") +
                         sMarker + QStringLiteral("%'")),
              QStringLiteral("5|NULL|") + sText);
}

TEST_F(DataTalkTest, LogAvoidKeepsTheTextOutOfEveryLogAndTheJournal)
{
    const QString sSecret = QStringLiteral("secret-") + sMarker;
    const QString sStatement = Insert(sMarker, sSecret);
    struct Case {
        bool bServerUp;
        bool bThreaded;
    };
    for (const Case &c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        MyConfigInfo.nDatabasePort = c.bServerUp ? DatabasePort() : ClosedPort();
        DatabaseConnection con;
        // Only the direct write with the server down returns false. A threaded write returns true
        // even then, because the result tells no more than that it was handed over.
        EXPECT_EQ(Run(con, sStatement, SQL_TYPE_INSERT, c.bThreaded, TARGET_DATABASE_MASTER, true),
                  c.bServerUp || c.bThreaded)
            << c.bServerUp << c.bThreaded;
        // The thread reads the port when it runs: let it finish before the next case changes it.
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    }
    // One direct and one threaded write had a server to reach.
    EXPECT_EQ(CountRows(sMarker), 2);
    // A write that avoids the log is not journaled either, since the journal would hold its text:
    // with the server down it leaves no trace to replay.
    EXPECT_TRUE(JournalLines().isEmpty());
    EXPECT_TRUE(LogLinesWith(sSecret).isEmpty());
    EXPECT_EQ(LogLinesWith(QStringLiteral("Before (Insert/Update/Delete) Query Execution. SQL: \"<< Avoided >>\""))
                  .size(),
              2);
    // Both threaded cases log the hand-over, whether or not the server is up.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Run this (Insert/Update/Delete) Query on a Thread. SQL: \"<< Avoided >>\""))
                  .size(),
              2);
}

TEST_F(DataTalkTest, StoredProcedureRunsWithItsParametersAndLogsTheCall)
{
    DatabaseConnection con;
    StoredProcedure procedure;
    procedure.SetName(QStringLiteral("spDevDataTalkTest"));
    // Preparing needs no more than the name; the parameters are added afterwards and go out with
    // SPExec.
    ASSERT_TRUE(dataTalk.SPPrepare(con, procedure));
    const QString sText = sMarker + QStringLiteral("'; DROP TABLE x; --");
    for (const QVariant &value : {QVariant(5), QVariant(), QVariant(sText)})
        procedure.AddParam(value);
    ASSERT_TRUE(dataTalk.SPExec(con, procedure));

    // The log shows the text unescaped and the null as "Null". The recorded arguments below prove
    // that the quote did not end the parameter in the call itself.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Before (Call SP) Procedure Execution. SP: \"CALL spDevDataTalkTest(5, Null, ") +
                           sText + QStringLiteral(");\""))
                  .size(),
              1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("After (Call SP) Procedure Execution. (ParamCount: 3)")).size(), 1);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE arguments LIKE '%") +
                         sMarker + QStringLiteral("%'")),
              QStringLiteral("5|NULL|") + sText);
}

TEST_F(DataTalkTest, OutputParametersAreReadBackOnTheSameSessionAndTheirNamesAreChecked)
{
    // The procedure adds 2 to the power of 40, so a result cut to 32 bits on its way back would be
    // noticed.
    ExecWithCleanup(QStringLiteral("CREATE OR REPLACE PROCEDURE spDevDataTalkOutTest(IN p_text TEXT, "
                                   "INOUT p_number BIGINT, INOUT p_echo TEXT) BEGIN SET p_number = p_number + "
                                   "1099511627776; SET p_echo = CONCAT(p_echo, p_text); END"),
                    QStringLiteral("DROP PROCEDURE IF EXISTS spDevDataTalkOutTest"));
    DatabaseConnection con;
    StoredProcedure procedure;
    procedure.SetName(QStringLiteral("spDevDataTalkOutTest"));
    // Put into the call unescaped, this text would close its argument and go on as a statement
    // that sets the variable behind p_number.
    const QString sText = QStringLiteral("'); SET @p_number = 0; --");
    procedure.AddParam(sText);
    procedure.AddOutParam(QStringLiteral("p_number"), 5);
    procedure.AddOutParam(QStringLiteral("p_echo"), QStringLiteral("a"));
    ASSERT_TRUE(dataTalk.SPExec(con, procedure));
    // 5 + 1099511627776 = 1099511627781.
    EXPECT_EQ(procedure.OutValue(QStringLiteral("p_number")).toLongLong(), 1099511627781);
    EXPECT_EQ(procedure.OutValue(QStringLiteral("p_echo")).toString(), QStringLiteral("a") + sText);
    // The text was passed with AddParam, which takes no name, so there is no output value to find
    // under p_text.
    EXPECT_FALSE(procedure.OutValue(QStringLiteral("p_text")).isValid());

    // A second run starts from its own values, not from what the first left.
    procedure.ClearParams();
    procedure.AddParam(QStringLiteral("b"));
    procedure.AddOutParam(QStringLiteral("p_number"), 1);
    procedure.AddOutParam(QStringLiteral("p_echo"), QVariant());
    ASSERT_TRUE(dataTalk.SPExec(con, procedure));
    // 1 + 1099511627776; starting from the first run's result would give about twice as much. The
    // echo began as null, and CONCAT with a null argument gives null.
    EXPECT_EQ(procedure.OutValue(QStringLiteral("p_number")).toLongLong(), 1099511627777);
    EXPECT_TRUE(procedure.OutValue(QStringLiteral("p_echo")).isNull());

    // The variable's name goes into the call text, so it must be a plain name.
    for (const QString &sName : {QStringLiteral("x, @y"), QStringLiteral("x); DROP TABLE t; --"), QStringLiteral("")}) {
        StoredProcedure refused;
        refused.SetName(QStringLiteral("spDevDataTalkOutTest"));
        refused.AddParam(QStringLiteral("c"));
        // A valid output parameter stands before the bad one: one bad name refuses the whole call,
        // and the valid parameter gets no value either.
        refused.AddOutParam(QStringLiteral("p_number"), 1);
        refused.AddOutParam(sName, 1);
        EXPECT_FALSE(dataTalk.SPExec(con, refused)) << sName.toStdString();
        EXPECT_FALSE(refused.OutValue(QStringLiteral("p_number")).isValid());
    }
}

TEST_F(DataTalkTest, StatementFailureIsLoggedNotJournaled)
{
    DatabaseConnection con;
    const QString sBad = QStringLiteral("INSERT INTO tovi_no_such_table VALUES (1)");
    // The server is reachable and rejects the statement itself. Replaying it would fail in the
    // same way, so the error goes to the log with the full text and the journal stays empty.
    EXPECT_FALSE(Run(con, sBad, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER));
    const QStringList errors = LogLinesWith(QStringLiteral("ERROR[000] TdtmDataTalk.Execute: Error: "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral(" during Query Execution. SQL: \"") + sBad + QLatin1Char('"')));
    EXPECT_TRUE(JournalLines().isEmpty());
}

// The wait between attempts blocks the thread: a timer due meanwhile runs
// once the statement has given up, never in its middle.
TEST_F(DataTalkTest, WaitBetweenAttemptsRunsNothingElseOfTheProgram)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 100;
    int nTicks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&nTicks] { ++nTicks; });
    ticker.start(10);

    DatabaseConnection con;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(dataTalk.CheckConnection(con, 3, TARGET_DATABASE_MASTER));
    // Three attempts have two waits of 100 ms between them, time enough for the 10 ms timer to
    // come due many times.
    EXPECT_GE(elapsed.elapsed(), 200);
    EXPECT_EQ(nTicks, 0) << "a timer ran inside the statement's wait";
    // qWait runs the event loop, so the overdue timer now fires. This shows that the timer worked
    // and was merely held back.
    QTest::qWait(30);
    EXPECT_GT(nTicks, 0);
}

TEST_F(DataTalkTest, BackgroundWriteNeverConnectsOnTheCallingThread)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 100;

    DatabaseConnection con;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(Run(con, Insert(sMarker), SQL_TYPE_INSERT, true, TARGET_DATABASE_MASTER));
    // One wait between attempts already lasts 100 ms, so a quicker return means that the attempts
    // were made elsewhere.
    EXPECT_LT(elapsed.elapsed(), 100);
    EXPECT_FALSE(con.IsOpen());
    // JournalLines waits for the background thread, so the thread's error line can be counted
    // right after it.
    EXPECT_EQ(JournalLines(), QStringList{Insert(sMarker) + QLatin1Char(';')});
    EXPECT_EQ(LogLinesWith(QStringLiteral("TRunQuerySQLThread.Execute: Error during Query Execution Process.")).size(), 1);
}

TEST_F(DataTalkTest, StreamOfBackgroundWritesLosesAndDoublesNothingWhenTheServerStopsAnswering)
{
    TcpForwarder master(DatabasePort());
    MyConfigInfo.nDatabasePort = master.Port();
    MyConfigInfo.nLogVerbose = LOG_LEVEL_ERROR;
    constexpr int nWrites = 60;
    DatabaseConnection con;
    for (int n = 0; n < nWrites; ++n) {
        if (n == nWrites / 2) {
            // Between two statements: one cut off while it runs is logged, not journaled.
            ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
            // Listening stops first, so that a dropped connection cannot be opened again through
            // the forwarder. From write 30 on, the server is out of reach.
            master.StopListening();
            master.DropConnections();
        }
        ASSERT_TRUE(Run(con, Insert(sMarker + QLatin1Char('-') + QString::number(n)), SQL_TYPE_INSERT, true,
                        TARGET_DATABASE_MASTER));
        QThread::msleep(2);
    }
    const QStringList journal = JournalLines();
    int nInDatabase = 0;
    for (int n = 0; n < nWrites; ++n) {
        const QString sRowMarker = sMarker + QLatin1Char('-') + QString::number(n);
        const int nRows = CountRows(sRowMarker);
        // The quotes around the marker make the match exact: without them "-1" would also find
        // "-10" to "-19".
        const qsizetype nJournaled = journal.filter(QLatin1Char('\'') + sRowMarker + QLatin1Char('\'')).size();
        // A sum of 0 would be a lost write, and 2 a write both stored and journaled.
        EXPECT_EQ(nRows + nJournaled, 1) << n;
        nInDatabase += nRows;
    }
    // Both outcomes must occur: if all rows went the same way, the sums above would say nothing
    // about the change from one to the other.
    EXPECT_GT(nInDatabase, 0);
    EXPECT_LT(nInDatabase, nWrites);
}

TEST_F(DataTalkTest, DriverTypeMssqlInAnyCaseSelectsSqlServer)
{
    DatabaseConnection con;
    for (const QString &sType : {QStringLiteral("MsSQL"), QStringLiteral("mssql"), QStringLiteral("MSSQL")}) {
        // Connect also sets this global, so it is reset in each pass to make sure that the 1 comes
        // from the call below.
        nDatabaseType = 0;
        // Nothing listens on the port, so the connection fails, yet the driver and the type are
        // chosen all the same.
        EXPECT_NE(dataTalk.Connect(con, sType, QStringLiteral("127.0.0.1"), QStringLiteral("kytcore"),
                                   MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass, ClosedPort()),
                  0);
        EXPECT_EQ(con.Driver(), DatabaseDriver::SqlServer);
        EXPECT_EQ(nDatabaseType, 1) << sType.toStdString();
    }
    // The loop leaves the type at 1, so this also shows that a mysql connection sets it back to 0.
    EXPECT_EQ(dataTalk.Connect(con, QStringLiteral("mysql"), QStringLiteral("127.0.0.1"), QStringLiteral("kytcore"),
                               MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass, DatabasePort()),
              0);
    EXPECT_EQ(nDatabaseType, 0);
}

} // namespace
