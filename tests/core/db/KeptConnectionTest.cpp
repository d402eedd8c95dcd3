#include "DataTalkFixture.h"

#include "core/db/StatementConnection.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Statements run as the executors run them: on the connection a
// StatementConnection hands out, through the data module.
class KeptConnectionTest : public DataTalkFixture
{
protected:
    void SetUp() override
    {
        DataTalkFixture::SetUp();
        StatementConnection::CloseKept();
    }

    void TearDown() override
    {
        StatementConnection::CloseKept();
        DataTalkFixture::TearDown();
    }

    static bool Run(const QString &sSQL, int nType, QString *psFirstValue = nullptr)
    {
        StatementConnection connection;
        DatabaseQuery query;
        query.SetSQL(sSQL);
        const bool bDone =
            dtmDataTalk->Execute(connection.Get(), query, nType, false, TARGET_DATABASE_MASTER, false);
        if (bDone && psFirstValue && query.Rows().next())
            *psFirstValue = query.Rows().value(0).toString();
        connection.Done();
        return bDone;
    }

    static QString ConnectionId()
    {
        QString sId;
        EXPECT_TRUE(Run(QStringLiteral("SELECT CONNECTION_ID()"), SQL_TYPE_SELECT, &sId));
        return sId;
    }

    // Kills the session from another connection after a while, as an administrator or a restart would.
    static std::thread KillLater(const QString &sConnectionId, std::chrono::milliseconds delay)
    {
        return std::thread([sConnectionId, delay] {
            std::this_thread::sleep_for(delay);
            Exec(QStringLiteral("KILL CONNECTION ") + sConnectionId);
        });
    }

    // A counter of the server for the kept session (other test processes share the server's totals);
    // QUESTIONS counts this statement too.
    static int SessionCounter(const char *sName)
    {
        QString sCount;
        EXPECT_TRUE(Run(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                       "WHERE VARIABLE_NAME = '%1'").arg(QString::fromLatin1(sName)),
                        SQL_TYPE_SELECT, &sCount));
        return sCount.toInt();
    }
};

TEST_F(KeptConnectionTest, InterfaceThreadStatementsShareOneConnectionWithoutExtraRoundTrips)
{
    const QString sFirst = ConnectionId();
    const int nQuestionsBefore = SessionCounter("QUESTIONS");
    ASSERT_TRUE(Run(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker) VALUES ('%1')").arg(sMarker),
                    SQL_TYPE_INSERT));
    EXPECT_EQ(ConnectionId(), sFirst);
    // The insert, the read and the count itself: no probe sent before a statement.
    EXPECT_EQ(SessionCounter("QUESTIONS") - nQuestionsBefore, 3);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Database is already Connected.")).size(), 4);

    // Another thread has a connection of its own, closed when its statement is done.
    QString sOther;
    std::unique_ptr<QThread> thread(QThread::create([&sOther] { sOther = ConnectionId(); }));
    thread->start();
    thread->wait();
    EXPECT_FALSE(sOther.isEmpty());
    EXPECT_NE(sOther, sFirst);

    // A statement run while the kept one is held has its own as well.
    StatementConnection outer;
    EXPECT_NE(ConnectionId(), sFirst);
}

TEST_F(KeptConnectionTest, KilledSessionIsReopenedBeforeTheNextStatementIsSent)
{
    const QString sFirst = ConnectionId();
    ASSERT_TRUE(Exec(QStringLiteral("KILL CONNECTION ") + sFirst));
    std::this_thread::sleep_for(100ms);

    ASSERT_TRUE(Run(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker) VALUES ('%1')").arg(sMarker),
                    SQL_TYPE_INSERT));
    EXPECT_EQ(CountRows(sMarker), 1);
    EXPECT_NE(ConnectionId(), sFirst);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Database is not Connected, calling Connect process (Step 1).")).size(), 2);
}

TEST_F(KeptConnectionTest, ReadCutOffOnTheWayIsSentAgainOnANewConnection)
{
    const QString sFirst = ConnectionId();
    std::thread killer = KillLater(sFirst, 300ms);
    QString sAnsweredBy;
    const bool bDone = Run(QStringLiteral("SELECT CONNECTION_ID() FROM (SELECT SLEEP(1)) AS s"), SQL_TYPE_SELECT,
                           &sAnsweredBy);
    killer.join();

    EXPECT_TRUE(bDone);
    EXPECT_FALSE(sAnsweredBy.isEmpty());
    EXPECT_NE(sAnsweredBy, sFirst);
    EXPECT_EQ(LogLinesWith(QStringLiteral("sending the Select again.")).size(), 1);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("ERROR[000] TdtmDataTalk.Execute")).isEmpty());
}

TEST_F(KeptConnectionTest, WriteCutOffOnTheWayFailsAndIsNeverSentTwice)
{
    const QString sFirst = ConnectionId();
    std::thread killer = KillLater(sFirst, 300ms);
    const QString sWrite =
        QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) SELECT '%1', SLEEP(1)").arg(sMarker);
    const bool bDone = Run(sWrite, SQL_TYPE_INSERT);
    killer.join();

    EXPECT_FALSE(bDone);
    std::this_thread::sleep_for(1500ms);
    // Sent again, it would have run on the session kept since the cut.
    EXPECT_EQ(SessionCounter("COM_INSERT_SELECT"), 0);
    EXPECT_LE(CountRows(sMarker), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Before (Insert/Update/Delete) Query Execution.")).size(), 1);
    // Whether the server ran it is unknown: it is journaled, once; the next statement reconnects.
    EXPECT_EQ(JournalLines(), QStringList{sWrite + QLatin1Char(';')});
    EXPECT_NE(ConnectionId(), sFirst);
}

TEST_F(KeptConnectionTest, ChangedAccountIsCheckedByTheServerInsteadOfRidingTheOpenSession)
{
    const QString sFirst = ConnectionId();
    const QString sPassword = MyConfigInfo.sDatabasePass;

    const QString sStep = QStringLiteral("Database is not Connected, calling Connect process (Step");
    const qsizetype nConnectsBefore = LogLinesWith(sStep).size();
    MyConfigInfo.sDatabasePass = QStringLiteral("not-the-password");
    EXPECT_FALSE(Run(QStringLiteral("SELECT 1"), SQL_TYPE_SELECT));
    // Refused at once, as a new connection always was.
    EXPECT_EQ(LogLinesWith(sStep).size() - nConnectsBefore, 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Access denied")).size(), 1);

    MyConfigInfo.sDatabasePass = sPassword;
    const QString sAgain = ConnectionId();
    EXPECT_FALSE(sAgain.isEmpty());
    EXPECT_NE(sAgain, sFirst);
}

struct ServedSelectCase {
    const char *sWhat;
    QString sSQL;
    bool bRuns;
    // Each row's cells as text, "<null>" for a NULL; or a part of the error.
    QStringList vRows;
};

// A select the database holds blocks the thread: a timer due meanwhile runs
// after it, never in its middle, and the rows come whole.
TEST_F(KeptConnectionTest, ASelectTheDatabaseHoldsRunsNoTimerInItsMiddleAndGivesItsRowsWhole)
{
    const QString sRows = QStringLiteral("SELECT CAST(12.50 AS DECIMAL(10,2)) AS d, NULL AS n, 'Ação é' AS t "
                                         "UNION ALL SELECT 0.05, 'x', ''");
    const QList<ServedSelectCase> cases{
        {"a decimal, a NULL and accents, held by the server",
         QStringLiteral("SELECT * FROM (%1) r WHERE SLEEP(0.3) = 0").arg(sRows), true,
         {QStringLiteral("12.50|<null>|Ação é"), QStringLiteral("0.05|x|")}},
        {"the same at once", sRows, true, {QStringLiteral("12.50|<null>|Ação é"), QStringLiteral("0.05|x|")}},
        {"an empty result", QStringLiteral("SELECT 1 AS a FROM DUAL WHERE 1 = 0"), true, {}},
        {"a failing statement", QStringLiteral("SELECT no_such_column FROM tovi_kytagent_dev_datatalk"), false,
         {QStringLiteral("Unknown column 'no_such_column'")}},
    };
    int nTicks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&nTicks] { ++nTicks; });
    tick.start(50);
    for (const ServedSelectCase &test : cases) {
        SCOPED_TRACE(test.sWhat);
        nTicks = 0;
        StatementConnection connection;
        DatabaseQuery query;
        query.SetSQL(test.sSQL);
        const bool bRan =
            dtmDataTalk->Execute(connection.Get(), query, SQL_TYPE_SELECT, false, TARGET_DATABASE_MASTER, false);
        ASSERT_EQ(bRan, test.bRuns);
        if (!bRan) {
            EXPECT_TRUE(query.LastError().bFailed);
            EXPECT_TRUE(query.LastError().sText.contains(test.vRows.value(0))) << query.LastError().sText.toStdString();
            continue;
        }
        EXPECT_EQ(nTicks, 0) << "a timer ran inside the select";
        EXPECT_EQ(query.RecordCount(), test.vRows.size());
        QSqlQuery &rows = query.Rows();
        EXPECT_EQ(rows.at(), QSql::BeforeFirstRow);
        QStringList vRead;
        while (rows.next()) {
            QStringList vCells;
            for (int nColumn = 0; nColumn < rows.record().count(); ++nColumn)
                vCells.append(rows.isNull(nColumn) ? QStringLiteral("<null>") : rows.value(nColumn).toString());
            vRead.append(vCells.join(QLatin1Char('|')));
        }
        EXPECT_EQ(vRead, test.vRows);
        if (!test.vRows.isEmpty()) {
            // Walked back, as the readers that count first do.
            ASSERT_TRUE(rows.seek(0));
            EXPECT_EQ(rows.value(QStringLiteral("d")).toString(), QStringLiteral("12.50"));
        }
        connection.Done();
    }
    // Due since the first select, it runs now.
    QTest::qWait(60);
    EXPECT_GT(nTicks, 0);
}

} // namespace
