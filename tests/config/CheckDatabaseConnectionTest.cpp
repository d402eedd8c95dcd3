/*
 * Checks how TValidate::CheckDatabaseConnection tries the configured account and then a fallback
 * account against the development database. Each test writes a settings file, puts an account or
 * port into the global MyConfigInfo, runs the check and counts the connections from the log. A
 * fallback that connects takes the place of the configured account in MyConfigInfo, so the tests
 * read the outcome there as well.
 */
#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "config/sales/HelperSQLCampaigns.h"
#include "support/DevDatabaseFixture.h"

#include <QDir>
#include <QFile>

namespace {

// The development database as master, with the settings file of the scratch
// program folder holding (or not) a fallback account.
class CheckDatabaseConnectionTest : public DevDatabaseFixture
{
protected:
    // The log is searched before the base fixture ends. MyConfigInfo is global and the tests leave
    // other accounts and ports in it, so it is set back to its defaults afterwards.
    void TearDown() override
    {
        for (const QString &sLine : LogLines()) {
            EXPECT_FALSE(sLine.contains(TConfigInfo{}.sDatabasePass)) << sLine.toStdString();
            EXPECT_FALSE(sLine.contains(QStringLiteral("tk4WQZ"))) << sLine.toStdString();
        }
        DevDatabaseFixture::TearDown();
        MyConfigInfo = TConfigInfo{};
    }

    // Replaces the whole settings file, since one test writes several in a row; empty content
    // leaves a file that names no fallback. A failed assertion marks the test as failed but leaves
    // only this function.
    void WriteConfig(const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(folder->Path() + QStringLiteral("Lib")));
        QFile file(folder->Path() + QStringLiteral("Lib/Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Connections the data module opened, with which user.
    int ConnectionsTried() { return LogLinesWith(QStringLiteral("calling Connect process (Step")).size(); }

    // What waits in one channel's own ring.
    static QStringList ChannelLines(int nChannel)
    {
        std::vector<QString> lines;
        // Taking the lines empties the ring, so a second call gives just what was logged since the
        // first.
        MyLogFifo[static_cast<std::size_t>(nChannel)].TakeAll(lines);
        return QStringList(lines.begin(), lines.end());
    }
};

TEST_F(CheckDatabaseConnectionTest, EachCheckIsLoggedByTheStatementRoutineOnItsChannel)
{
    WriteConfig("[BD]\nFALLBACK_DUSER=maintenance\nFALLBACK_DPASS=refused-too\n");
    MyConfigInfo.sDatabasePass = QStringLiteral("wrong-password");
    // The result is dropped: this call only clears what the setup logged, so the counts below
    // cover the check alone.
    ChannelLines(LOG_TYPE_HELPERSQL);

    EXPECT_FALSE(TValidate::CheckDatabaseConnection(1));

    const QStringList helperSQL = ChannelLines(LOG_TYPE_HELPERSQL);
    const QString sSender = QStringLiteral("THelperSQL.DatabaseCheckConnection: ");
    // The configured account, then the fallback account: one check each.
    EXPECT_EQ(helperSQL.filter(sSender + QStringLiteral("Trying to Check Database Connection.")).size(), 2);
    EXPECT_EQ(helperSQL.filter(sSender + QStringLiteral("After Check Database Connection.")).size(), 2);
    // The lines of the check belong to the statement routine's channel, and the caller must not
    // write them a second time on its own.
    EXPECT_TRUE(ChannelLines(LOG_TYPE_VALIDATE).filter(QStringLiteral("Check Database Connection.")).isEmpty());
}

TEST_F(CheckDatabaseConnectionTest, FallbackAccountOfTheSettingsFileServesTheRestOfTheRunOnceItConnects)
{
    // A default TConfigInfo holds the account the development database accepts, as the first case
    // shows.
    const TConfigInfo defaults;
    const QByteArray realFallback = "[BD]\nFALLBACK_DUSER=" + defaults.sDatabaseUser.toUtf8() +
                                    "\nFALLBACK_DPASS=" + defaults.sDatabasePass.toUtf8() +
                                    "\nFALLBACK_DPORT=" + QByteArray::number(DatabasePort()) + "\n";
    const QString sNobody = QStringLiteral("nobody_here");
    // A case gives the account to configure and the settings file, then the expected result,
    // number of connections and user left in MyConfigInfo. A fallback with the configured user is
    // not tried, which is why two of the refused cases count 1 connection and not 2.
    const struct {
        const char *sCase;
        QString sUser;
        QString sPassword;
        QByteArray config;
        bool bConnected;
        int nConnections;
        QString sUserAfter;
    } cases[] = {
        {"the configured account", defaults.sDatabaseUser, defaults.sDatabasePass, {}, true, 1,
         defaults.sDatabaseUser},
        {"no fallback in the settings file: the default one is tried, refused here", defaults.sDatabaseUser,
         QStringLiteral("wrong-password"), {}, false, 2, defaults.sDatabaseUser},
        {"the default fallback account, configured: one check only", QStringLiteral("zrk_dmjtj"),
         QStringLiteral("tk4WQZ"), {}, false, 1, QStringLiteral("zrk_dmjtj")},
        {"the fallback of the settings file is refused too", sNobody, QStringLiteral("whatever"),
         "[BD]\nFALLBACK_DUSER=maintenance\nFALLBACK_DPASS=refused-too\n", false, 2, sNobody},
        {"the fallback user of the settings file is the configured one", defaults.sDatabaseUser,
         QStringLiteral("wrong-password"), realFallback, false, 1, defaults.sDatabaseUser},
        {"an unknown user, and the fallback of the settings file is the real account", sNobody,
         QStringLiteral("whatever"), realFallback, true, 2, defaults.sDatabaseUser},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        // Written even when the content is empty, or the case would run with the fallback of the
        // one before it.
        WriteConfig(c.config);
        // User and password are set for each case, because the check may have replaced them.
        MyConfigInfo.sDatabaseUser = c.sUser;
        MyConfigInfo.sDatabasePass = c.sPassword;
        // The log keeps growing through the loop, so only the difference belongs to this case.
        const int nBefore = ConnectionsTried();

        EXPECT_EQ(TValidate::CheckDatabaseConnection(1), c.bConnected);

        EXPECT_EQ(ConnectionsTried() - nBefore, c.nConnections);
        EXPECT_EQ(MyConfigInfo.sDatabaseUser, c.sUserAfter);
        // The port has to be the database's own after a refused fallback too.
        EXPECT_EQ(MyConfigInfo.nDatabasePort, DatabasePort());
    }
    // The account that connected is the one the later statements use.
    const int nRead = THelperSQL::GetCampaignsConf(1);
    // Both codes mean that the database answered: 0 with rows, -3 without any.
    EXPECT_TRUE(nRead == 0 || nRead == -3) << nRead;
}

TEST_F(CheckDatabaseConnectionTest, FallbackUsesItsOwnPortWithTheSameAttempts)
{
    // Nothing listens on the configured port; the fallback port is the database's.
    WriteConfig("[BD]\nFALLBACK_DUSER=" + TConfigInfo{}.sDatabaseUser.toUtf8() + "\nFALLBACK_DPASS=" +
                TConfigInfo{}.sDatabasePass.toUtf8() + "\nFALLBACK_DPORT=" + QByteArray::number(DatabasePort()) +
                "\n");
    // The user has to differ from the fallback's, since a fallback with the configured user is not
    // tried in the cases above.
    MyConfigInfo.sDatabaseUser = QStringLiteral("someone_else");
    MyConfigInfo.nDatabasePort = 1;

    // The 2 is the number of tries an account gets, so the count below is 2 + 1.
    EXPECT_TRUE(TValidate::CheckDatabaseConnection(2));

    // Two tries on the dead port, then the fallback's first one answers.
    EXPECT_EQ(ConnectionsTried(), 3);
    // A fallback that connects passes on its port as well as its user.
    EXPECT_EQ(MyConfigInfo.nDatabasePort, DatabasePort());
    EXPECT_EQ(MyConfigInfo.sDatabaseUser, TConfigInfo{}.sDatabaseUser);
}

} // namespace
