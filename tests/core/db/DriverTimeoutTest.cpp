/*
 * Checks how the platform's database classes fail, against the development server and against a
 * listener that stays mute. DevelopmentDatabase builds settings with both time-outs at one second;
 * a test opens a DatabaseConnection with them and reads the failure from LastError, either the
 * connection's or that of the query attached to it.
 */
#include "DataTalkFixture.h"

#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>

namespace {

// The port is a parameter so that a test can aim at its own listener; the login comes from a fresh
// TConfigInfo, whatever the running configuration holds.
DatabaseSettings DevelopmentDatabase(quint16 nPort)
{
    const TConfigInfo defaults;
    DatabaseSettings settings;
    settings.sHost = QStringLiteral("127.0.0.1");
    settings.nPort = nPort;
    settings.sDatabase = DevDatabaseFixture::DatabaseName();
    settings.sUser = defaults.sDatabaseUser;
    settings.sPassword = defaults.sDatabasePass;
    settings.nConnectTimeoutSeconds = 1;
    settings.nReadTimeoutSeconds = 1;
    return settings;
}

using DriverTimeoutTest = DataTalkFixture;

TEST_F(DriverTimeoutTest, SilentServerFailsTheConnectWithinTheConnectTimeOut)
{
    // Listening but never answering: the kernel completes the connection, the greeting never comes.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    DatabaseConnection connection;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(connection.Open(DevelopmentDatabase(silent.serverPort())));
    EXPECT_LT(elapsed.elapsed(), 4000);
    EXPECT_TRUE(connection.LastError().bFailed);
    // No login was sent, so a failure must not pass for a refusal.
    EXPECT_FALSE(connection.LastError().bLoginRefused);
}

TEST_F(DriverTimeoutTest, SlowStatementFailsWithinTheReadTimeOut)
{
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(DevelopmentDatabase(DatabasePort())));
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(QStringLiteral("SELECT SLEEP(10)"));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(query.Open());
    // Half of what the statement sleeps: passing means the read was cut off, not finished.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(query.LastError().nServerCode, 2013); // lost connection during query
}

TEST_F(DriverTimeoutTest, RefusedLoginIsToldByTheServersNumber)
{
    DatabaseSettings settings = DevelopmentDatabase(DatabasePort());
    settings.sPassword = QStringLiteral("wrong");
    DatabaseConnection connection;
    EXPECT_FALSE(connection.Open(settings));
    EXPECT_EQ(connection.LastError().nServerCode, 1045);
    EXPECT_TRUE(connection.LastError().bLoginRefused);
}

} // namespace
