#include "DataTalkFixture.h"
#include "support/TcpForwarder.h"

#include "core/db/BackgroundWritePool.h"
#include "core/log/Logger.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSet>
#include <QTcpServer>
#include <QThread>

#include <pthread.h>

namespace {

class BackgroundWritePoolTest : public DataTalkFixture
{
protected:
    // Each row notes the server's id of the connection that wrote it.
    QString Insert(const QString &sMarkerValue) const
    {
        return QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('") + sMarkerValue +
               QStringLiteral("', CONNECTION_ID())");
    }

    void Write(const QString &sMarkerValue)
    {
        DatabaseConnection con;
        DatabaseQuery query;
        query.SetSQL(Insert(sMarkerValue));
        ASSERT_TRUE(dtmDataTalk->Execute(con, query, SQL_TYPE_INSERT, true, TARGET_DATABASE_MASTER, false));
    }

    QString WriteAndWait(const QString &sMarkerValue)
    {
        Write(sMarkerValue);
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
        return QueryValue(QStringLiteral("SELECT note FROM tovi_kytagent_dev_datatalk WHERE marker = '") +
                          sMarkerValue + QLatin1Char('\''));
    }

    // The connection ids that wrote the rows with this marker.
    static QStringList Writers(const QString &sMarkerValue)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT note) FROM tovi_kytagent_dev_datatalk "
                                         "WHERE marker = '") +
                          sMarkerValue + QLatin1Char('\''))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    static int OpenOnServer(const QStringList &ids)
    {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID IN (") +
                          ids.join(QLatin1Char(',')) + QLatin1Char(')'))
            .toInt();
    }

    static void Kill(const QString &sId)
    {
        const TConfigInfo defaults;
        DatabaseSettings settings;
        settings.sHost = QStringLiteral("127.0.0.1");
        settings.nPort = DatabasePort();
        settings.sDatabase = DatabaseName();
        settings.sUser = defaults.sDatabaseUser;
        settings.sPassword = defaults.sDatabasePass;
        DatabaseConnection other;
        ASSERT_TRUE(other.Open(settings));
        DatabaseQuery kill;
        kill.Attach(other);
        kill.SetSQL(QStringLiteral("KILL ") + sId);
        ASSERT_TRUE(kill.ExecSQL()) << kill.LastError().sText.toStdString();
    }

    static bool GoneWithin(const QStringList &ids, int nMilliseconds)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (OpenOnServer(ids) > 0) {
            if (elapsed.elapsed() > nMilliseconds)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
};

TEST_F(BackgroundWritePoolTest, WritesReuseTheConnectionsTheThreadsKeep)
{
    TcpForwarder master(DatabasePort());
    MyConfigInfo.nDatabasePort = master.Port();

    // One at a time: the thread that finished last takes the next, on the same session.
    const QString sFirst = WriteAndWait(sMarker + QStringLiteral("-s0"));
    for (int n = 1; n < 10; ++n)
        EXPECT_EQ(WriteAndWait(sMarker + QStringLiteral("-s") + QString::number(n)), sFirst) << n;
    EXPECT_EQ(master.Accepted(), 1);

    // A burst shares the kept connections.
    constexpr int nBurst = 300;
    for (int n = 0; n < nBurst; ++n)
        Write(sMarker + QStringLiteral("-b"));
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(CountRows(sMarker + QStringLiteral("-b")), nBurst);
    EXPECT_LE(master.Accepted(), BackgroundWritePool::nKeptThreads);
    EXPECT_LE(Writers(sMarker + QStringLiteral("-b")).size(), BackgroundWritePool::nKeptThreads);
    EXPECT_TRUE(JournalLines().isEmpty());
}

TEST_F(BackgroundWritePoolTest, ConnectionKilledByTheServerIsOpenedAgainAndTheNextWriteLandsOnce)
{
    const QString sKilled = WriteAndWait(sMarker + QStringLiteral("-1"));
    Kill(sKilled);
    ASSERT_TRUE(GoneWithin({sKilled}, 5000));
    const QString sReconnect = QStringLiteral("Database is not Connected, calling Connect process (Step 1).");
    const qsizetype nReconnects = LogLinesWith(sReconnect).size();

    const QString sReopened = WriteAndWait(sMarker + QStringLiteral("-2"));
    EXPECT_NE(sReopened, sKilled);
    EXPECT_EQ(CountRows(sMarker + QStringLiteral("-2")), 1);
    EXPECT_EQ(LogLinesWith(sReconnect).size(), nReconnects + 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Finishing RunQuerySQLThread Process")).size(), 2);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("ERROR[")).isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());

    EXPECT_EQ(WriteAndWait(sMarker + QStringLiteral("-3")), sReopened);
    EXPECT_TRUE(JournalLines().isEmpty());
}

TEST_F(BackgroundWritePoolTest, KeptConnectionServesOnlyTheSettingsItWasOpenedWith)
{
    WriteAndWait(sMarker + QStringLiteral("-1"));
    MyConfigInfo.sDatabasePass = QStringLiteral("not-the-password-5c1e");
    Write(sMarker + QStringLiteral("-2"));
    EXPECT_EQ(JournalLines(), QStringList{Insert(sMarker + QStringLiteral("-2")) + QLatin1Char(';')});
    EXPECT_EQ(CountRows(sMarker + QStringLiteral("-2")), 0);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Access denied for user 'protected'")).size(), 1);
}

TEST_F(BackgroundWritePoolTest, KeptConnectionsAreClosedAtCloseDown)
{
    const std::vector<std::pair<const char *, std::function<void()>>> closeDowns{
        {"program stops running", [] { MyAppInfo.bIsRunning = false; }},
        {"application object goes", [] { EXPECT_TRUE(TRunQuerySQLThread::CloseAll(10000)); }},
    };
    for (const auto &[sHow, closeDown] : closeDowns) {
        const QString sCaseMarker = sMarker + QStringLiteral("-") + QString::fromLatin1(sHow).left(11);
        for (int n = 0; n < 100; ++n)
            Write(sCaseMarker);
        ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
        const QStringList ids = Writers(sCaseMarker);
        ASSERT_FALSE(ids.isEmpty());
        ASSERT_EQ(OpenOnServer(ids), ids.size()) << sHow;

        closeDown();
        EXPECT_TRUE(GoneWithin(ids, 2000)) << sHow;
        MyAppInfo.bIsRunning = true;
        EXPECT_EQ(CountRows(sCaseMarker), 100) << sHow;
    }
}

TEST_F(BackgroundWritePoolTest, ServerThatDoesNotAnswerHoldsLaterWritesNoLongerThanBefore)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 250;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_ERROR;
    constexpr int nWrites = 2 * BackgroundWritePool::nKeptThreads + 1;

    // Each write takes its twelve attempts. The first writes hold up the kept
    // threads and the next ones queue behind them; once the kept threads are
    // held up, the queued writes and a later one get threads of their own.
    QElapsedTimer elapsed;
    elapsed.start();
    for (int n = 0; n < nWrites; ++n) {
        if (n == nWrites - 1)
            QThread::msleep(static_cast<unsigned long>(BackgroundWritePool::heldUpAfter.count() + 100));
        Write(sMarker + QStringLiteral("-") + QString::number(n));
    }
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    const qint64 nOnePass = qint64{nDatabaseConnectAttempts} * 250;
    EXPECT_LT(elapsed.elapsed(), BackgroundWritePool::heldUpAfter.count() + nOnePass + nOnePass / 2);
    EXPECT_EQ(JournalLines().size(), nWrites);
}

// Two threads are kept: without the key the second and third writes would
// land while the first one still waits before its row is numbered.
TEST_F(BackgroundWritePoolTest, WritesOfOneOrderKeyLandInTheOrderTheyWereHandedOver)
{
    const QString sOrdered = sMarker + QStringLiteral("-ordered");
    auto write = [](const QString &sMarkerValue, const QString &sNote, bool bSlow) {
        DatabaseConnection con;
        DatabaseQuery query;
        query.SetSQL(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) SELECT '%1', '%2' FROM DUAL "
                                    "WHERE SLEEP(%3) = 0")
                         .arg(sMarkerValue, sNote, bSlow ? QStringLiteral("0.4") : QStringLiteral("0")));
        return dtmDataTalk->Execute(con, query, SQL_TYPE_INSERT, true, TARGET_DATABASE_MASTER, false);
    };
    {
        const BackgroundWriteOrder order(QStringLiteral("flag"));
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(write(sOrdered, QString::number(n), n == 1));
    }
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));

    auto notes = [](const QString &sMarkerValue) {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(note ORDER BY id) FROM tovi_kytagent_dev_datatalk WHERE "
                                         "marker = '") +
                          sMarkerValue + QLatin1Char('\''));
    };
    EXPECT_EQ(notes(sOrdered), QStringLiteral("1,2,3"));
}

// One write of a key that cannot reach the database used to hold each later
// write of the key for its own full cycle of attempts: an outage of a minute
// kept a minute of an agent's rows out of both the database and the journal.
TEST_F(BackgroundWritePoolTest, WritesHeldBehindOneThatFindsNoDatabaseFollowItToTheJournalInOrder)
{
    const quint16 nServer = MyConfigInfo.nDatabasePort;
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 250;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_ERROR;
    constexpr int nWrites = 6;
    QStringList expected;
    QElapsedTimer elapsed;
    elapsed.start();
    {
        const BackgroundWriteOrder order(QStringLiteral("agent state"));
        for (int n = 0; n < nWrites; ++n) {
            Write(sMarker + QStringLiteral("-") + QString::number(n));
            expected.append(Insert(sMarker + QStringLiteral("-") + QString::number(n)) + QLatin1Char(';'));
        }
    }
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    const qint64 nOnePass = qint64{nDatabaseConnectAttempts} * 250;
    EXPECT_LT(elapsed.elapsed(), nOnePass + nOnePass / 2);

    // The server is back: the next write of the key starts its own attempts and lands.
    MyConfigInfo.nDatabasePort = nServer;
    {
        const BackgroundWriteOrder order(QStringLiteral("agent state"));
        Write(sMarker + QStringLiteral("-back"));
    }
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(CountRows(sMarker + QStringLiteral("-back")), 1);
    EXPECT_EQ(JournalLines(), expected);
}

// A host that takes the connection and never answers holds each attempt for
// the connect time-out: the close-down used to give every queued write one
// such attempt and dropped what was left once its wait ran out.
TEST_F(BackgroundWritePoolTest, AtCloseDownEveryQueuedWriteReachesTheJournalInOrderAtOnce)
{
    QTcpServer silentHost;
    ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost));
    MyConfigInfo.nDatabasePort = silentHost.serverPort();
    MyConfigInfo.nDatabaseRecInterval = 5000;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_ERROR;
    const QStringList keys{QStringLiteral("agent state 1"), QStringLiteral("agent state 2"), QString()};
    QStringList handedOver;
    for (int n = 0; n < 24; ++n) {
        const QString sValue = sMarker + QStringLiteral("-") + QString::number(n);
        const BackgroundWriteOrder order(keys[n % keys.size()]);
        Write(sValue);
        handedOver.append(Insert(sValue) + QLatin1Char(';'));
    }
    // Every thread is now in its first connection attempts, the rest wait behind them.
    QThread::msleep(300);

    QElapsedTimer elapsed;
    elapsed.start();
    MyAppInfo.bIsRunning = false;
    const bool bFinished = TRunQuerySQLThread::WaitForAll(10000);
    const qint64 nTaken = elapsed.elapsed();
    MyAppInfo.bIsRunning = true;
    EXPECT_TRUE(bFinished);
    // The attempts under way end with their time-out, the rest go straight to the journal.
    EXPECT_LT(nTaken, 7000);

    const QStringList journal = JournalLines();
    EXPECT_EQ(QSet<QString>(journal.begin(), journal.end()).size(), journal.size());
    for (const QString &sKey : keys) {
        if (sKey.isEmpty())
            continue;
        QStringList ofKey;
        QStringList journaledOfKey;
        for (int n = 0; n < handedOver.size(); ++n) {
            if (keys[n % keys.size()] != sKey)
                continue;
            ofKey.append(handedOver[n]);
            if (journal.contains(handedOver[n]))
                journaledOfKey.append(handedOver[n]);
        }
        EXPECT_EQ(journaledOfKey, ofKey) << sKey.toStdString();
        QStringList inJournalOrder;
        for (const QString &sLine : journal)
            if (ofKey.contains(sLine))
                inJournalOrder.append(sLine);
        EXPECT_EQ(inJournalOrder, ofKey) << sKey.toStdString();
    }
    EXPECT_EQ(journal.size(), handedOver.size());
}

// Threads the system refuses (here each new thread asks for a stack larger
// than the address space) run nothing: their writes go to the journal at once,
// the close-down does not wait for them, and once threads start again the
// next write has its kept thread and lands.
TEST_F(BackgroundWritePoolTest, WritesWhoseThreadTheSystemRefusesGoToTheJournal)
{
    ASSERT_TRUE(TRunQuerySQLThread::CloseAll(10000));
    MyConfigInfo.nLogVerbose = LOG_LEVEL_ERROR;
    pthread_attr_t defaults;
    ASSERT_EQ(pthread_getattr_default_np(&defaults), 0);
    std::size_t nStack = 0;
    pthread_attr_getstacksize(&defaults, &nStack);
    pthread_attr_t huge = defaults;
    ASSERT_EQ(pthread_attr_setstacksize(&huge, std::size_t{1} << 50), 0);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    Write(sMarker + QStringLiteral("-1"));
    Write(sMarker + QStringLiteral("-2"));
    ASSERT_EQ(pthread_attr_setstacksize(&defaults, nStack), 0);
    ASSERT_EQ(pthread_setattr_default_np(&defaults), 0);
    pthread_attr_destroy(&defaults);

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(5000));
    EXPECT_TRUE(TRunQuerySQLThread::CloseAll(5000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_EQ(JournalLines(), QStringList({Insert(sMarker + QStringLiteral("-1")) + QLatin1Char(';'),
                                           Insert(sMarker + QStringLiteral("-2")) + QLatin1Char(';')}));
    EXPECT_EQ(CountRows(sMarker + QStringLiteral("-_")), 0);

    EXPECT_FALSE(WriteAndWait(sMarker + QStringLiteral("-back")).isEmpty());
}

} // namespace
