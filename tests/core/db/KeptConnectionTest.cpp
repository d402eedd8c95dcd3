#include "DataTalkFixture.h"

#include "core/db/StatementConnection.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QThread>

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

} // namespace
