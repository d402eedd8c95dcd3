// The extension-status poll against the development Redis, with records the
// test writes, and against a Redis that is down, locked or not Redis at all.

#include "core/records/ConfigListsTelephony.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "platform/redis/RedisClient.h"
#include "support/RedisStandIn.h"
#include "telephony/status/ExecRedisExtenInfoThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// The hash the poll reads: one field per extension number, each holding a JSON record with the
// agent and SIP event ids.
const QString sHash = QStringLiteral("data.redis_key.agent_info_by_agent");

// A port of the test's own range with nothing listening.
int SparePort(int nOffset)
{
    // An unset, zero or non-numeric KYT_SIP_PORT reads as 0 and falls back to 5060, so
    // SparePort(1) is then 5060 + 90 + 1 = 5151.
    const int nBase = qEnvironmentVariableIntValue("KYT_SIP_PORT") ? qEnvironmentVariableIntValue("KYT_SIP_PORT") : 5060;
    return nBase + 90 + nOffset;
}

// Runs this thread's event loop between checks, so that work queued to it is delivered while it
// waits. It returns as soon as the condition holds; a condition that is never true turns it into a
// plain pause of nMs. The condition is asked once more at the end, so a change in the last round
// still counts.
bool WaitFor(const std::function<bool()> &done, int nMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < nMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class ExtensionPollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = 0;
        MyAppInfo.bIsRunning = true;
        MyAppControl.bInRedisGetInfo = false;
        MyLoginConf.bFoneSpyAct = true;
        const auto row = [](const char *sExten, const char *sName) {
            return QStringList{sExten, sName, "1", "", "Desconhecido", ""};
        };
        // Column 0 is the extension and column 4 the status the poll overwrites. The padded "
        // 20003 " must still count as extension 20003, and 30000 has to be left alone.
        MyUserExtensionsListByTeamWithHas = {4, {row("20001", "Ana"), row("20002", "Bia"), row(" 20003 ", "Caio"),
                                                 row("30000", "Fora")}};
        // The spy list is stored by columns: index 0 holds the extensions, 1 the names and 3 the
        // statuses. Colleague 0 is therefore vSpy[0][0] with the status vSpy[3][0].
        MyTelephonySpy = {2, {{"20001", "x1"}, {"Ana", "Bad"}, {"", ""}, {"Desconhecido", "Desconhecido"}}};
        ASSERT_TRUE(server.Answers());
        // One record has its ids as numbers and the next as strings, because both forms must be
        // read. 20003 gets no record at all.
        server.Cli({"HSET", sHash, "20001", R"({"temporeal_agent_event_id":1,"temporeal_sip_event_id":1})"});
        server.Cli({"HSET", sHash, "20002", R"({"temporeal_agent_event_id":"3","temporeal_sip_event_id":"9"})"});
    }

    void TearDown() override
    {
        MyAppInfo.bIsRunning = false;
    }

    // Reads the list itself, so it shows a pass only after that pass's results have been delivered
    // to this thread.
    static QString Status(int nRow) { return MyUserExtensionsListByTeamWithHas.vUsers[nRow][4]; }

    // Runs a poll thread until it ends or the test stops it.
    static void RunPoll(TExecRedisExtenInfoThread &thread, int nMs)
    {
        thread.start();
        WaitFor([&] { return thread.isFinished(); }, nMs);
        MyAppInfo.bIsRunning = false;
        // Waits in short slices and runs the event loop in between, so anything the thread hands
        // to this one is still delivered while it ends. The thread has to be over before the
        // caller's poll object is destroyed.
        while (!thread.wait(20))
            QCoreApplication::processEvents();
    }

    RedisStandIn server;
};

TEST_F(ExtensionPollTest, APassWritesEveryListedStatusInOneRoundTrip)
{
    RedisClient redis;
    ASSERT_TRUE(redis.connectTo(QStringLiteral("127.0.0.1"), server.Port(), std::chrono::seconds(2)));
    TExecRedisExtenInfoThread poll;
    // The pass is run directly on the test's thread, without start(). It only reads and queues the
    // result; the lists change when the events are processed below.
    ASSERT_TRUE(poll.ReadPass(redis));
    EXPECT_EQ(redis.roundTrips(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Status(0), QStringLiteral("Disponível"));
    // Agent id 3 is a pause and SIP id 9 a ringing line, and the two texts are joined.
    EXPECT_EQ(Status(1), QStringLiteral("Pausa / Chamando"));
    EXPECT_EQ(Status(2), QStringLiteral("Deslogado")); // no record
    EXPECT_EQ(Status(3), QStringLiteral("Desconhecido")); // outside the extensions' range
    EXPECT_EQ(MyTelephonySpy.vSpy[3][0], QStringLiteral("Disponível"));
    EXPECT_EQ(MyTelephonySpy.vSpy[3][1], QStringLiteral("Desconhecido")); // not an extension
}

// A pass the last login started and that answers once the next login has
// begun writes nothing into the next login's lists and refreshes nothing; a
// list built again while Redis answered keeps each status off the rows that
// no longer list its extension.
TEST_F(ExtensionPollTest, APassOfAnotherLoginOrAnOlderListWritesNothingIntoIt)
{
    RedisClient redis;
    ASSERT_TRUE(redis.connectTo(QStringLiteral("127.0.0.1"), server.Port(), std::chrono::seconds(2)));
    int nRefreshes = 0;
    {
        TExecRedisExtenInfoThread poll;
        poll.afterPass = [&] { ++nRefreshes; };
        ASSERT_TRUE(poll.ReadPass(redis));
        // The new login begins after the read but before its result is delivered, which is the
        // moment when stale statuses could slip in.
        LoginGeneration::Begin();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(nRefreshes, 0);
    EXPECT_EQ(Status(0), QStringLiteral("Desconhecido"));
    EXPECT_EQ(MyTelephonySpy.vSpy[3][0], QStringLiteral("Desconhecido"));

    TExecRedisExtenInfoThread poll;
    poll.afterPass = [&] { ++nRefreshes; };
    ASSERT_TRUE(poll.ReadPass(redis));
    // The pass read row 0 as 20001, but after the swap row 0 lists 20002. The position alone no
    // longer identifies the extension, so both swapped rows must be skipped, while row 2 still
    // matches and is written.
    MyUserExtensionsListByTeamWithHas.vUsers.swapItemsAt(0, 1);
    MyTelephonySpy.vSpy[0][0] = QStringLiteral("20002");
    QCoreApplication::processEvents();
    // A pass that had to skip some rows still counts as done and refreshes once.
    EXPECT_EQ(nRefreshes, 1);
    EXPECT_EQ(Status(0), QStringLiteral("Desconhecido")); // 20002, read as 20001's row
    EXPECT_EQ(Status(1), QStringLiteral("Desconhecido")); // 20001, read as 20002's row
    EXPECT_EQ(Status(2), QStringLiteral("Deslogado"));
    EXPECT_EQ(MyTelephonySpy.vSpy[3][0], QStringLiteral("Desconhecido"));
}

// Covers the whole cycle of a running thread: it idles while bInRedisGetInfo is false, serves the
// request once when the flag goes up, lowers the flag and calls afterPass.
TEST_F(ExtensionPollTest, ARequestIsServedOnceAndTheListsAreRefreshed)
{
    TExecRedisExtenInfoThread poll;
    poll.sThreadRedisHostName = QStringLiteral("127.0.0.1");
    poll.nThreadRedisPort = server.Port();
    poll.nThreadRedisGetInterval = 50;
    int nRefreshes = 0;
    poll.afterPass = [&] { ++nRefreshes; };
    poll.start();
    // About four polling intervals of 50 ms go by without a request.
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(nRefreshes, 0); // nothing asked for
    EXPECT_EQ(Status(0), QStringLiteral("Desconhecido"));
    MyAppControl.bInRedisGetInfo = true;
    EXPECT_TRUE(WaitFor([&] { return nRefreshes == 1; }));
    EXPECT_FALSE(MyAppControl.bInRedisGetInfo);
    EXPECT_EQ(Status(0), QStringLiteral("Disponível"));
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(nRefreshes, 1);
    // The callback refers to a local counter, so the thread must have ended before this test
    // returns.
    MyAppInfo.bIsRunning = false;
    while (!poll.wait(20))
        QCoreApplication::processEvents();
}

TEST_F(ExtensionPollTest, APasswordProtectedRedisAnswersOnlyAfterAuthentication)
{
    const QString sPassword = QStringLiteral("s3cret pass");
    ASSERT_EQ(server.Cli({"CONFIG", "SET", "requirepass", sPassword}), QStringLiteral("OK"));

    const QList<QByteArray> vFields{"20001"};
    RedisClient anonymous;
    // Connecting succeeds without a password; it is the read that is refused.
    ASSERT_TRUE(anonymous.connectTo(QStringLiteral("127.0.0.1"), server.Port(), std::chrono::seconds(2)));
    EXPECT_FALSE(anonymous.readHashFields(sHash.toUtf8(), vFields));
    // Near misses of the password: cut at its space, with a space added in front, and an asterisk.
    // None may be trimmed or matched loosely into the right one.
    for (const QString &sWrong : {QStringLiteral("s3cret"), QStringLiteral(" s3cret pass"), QStringLiteral("*")}) {
        RedisClient wrong;
        ASSERT_TRUE(wrong.connectTo(QStringLiteral("127.0.0.1"), server.Port(), std::chrono::seconds(2)));
        EXPECT_FALSE(wrong.authenticate(sWrong));
    }
    RedisClient right;
    ASSERT_TRUE(right.connectTo(QStringLiteral("127.0.0.1"), server.Port(), std::chrono::seconds(2)));
    ASSERT_TRUE(right.authenticate(sPassword));
    const auto values = right.readHashFields(sHash.toUtf8(), vFields);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->at(0)->contains("temporeal_agent_event_id"));
}

TEST_F(ExtensionPollTest, ARedisThatIsDownOrAnswersGarbageEndsThePollAndKeepsTheStatuses)
{
    QTcpServer impostor;
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost, static_cast<quint16>(SparePort(1))));
    QObject::connect(&impostor, &QTcpServer::newConnection, &impostor, [&] {
        QTcpSocket *socket = impostor.nextPendingConnection();
        // The reply starts with "H", which is not a type mark of the Redis protocol, so it cannot
        // be parsed as an answer. The impostor lives on this thread and replies only while the
        // event loop runs, as it does inside RunPoll.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\n\r\n<html>");
        });
    });
    for (int nPort : {SparePort(0), SparePort(1)}) {
        // RunPoll lowers bIsRunning at its end, so it has to be raised again for the second port.
        MyAppInfo.bIsRunning = true;
        MyAppControl.bInRedisGetInfo = true;
        TExecRedisExtenInfoThread poll;
        poll.sThreadRedisHostName = QStringLiteral("127.0.0.1");
        poll.nThreadRedisPort = nPort;
        poll.nThreadRedisGetInterval = 10;
        RunPoll(poll, 5000);
        EXPECT_TRUE(poll.isFinished()) << nPort;
        EXPECT_EQ(Status(0), QStringLiteral("Desconhecido")) << nPort;
        // The request was not served, so it stays raised.
        EXPECT_TRUE(MyAppControl.bInRedisGetInfo) << nPort;
    }
}

} // namespace
