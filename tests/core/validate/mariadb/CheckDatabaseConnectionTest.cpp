/*
 * Checks TValidate::CheckDatabaseConnection against a running database, both with the configured
 * account and with the fallback account of Config.ini. A test writes the settings file, puts an
 * account into MyConfigInfo, runs the check and then counts the connection attempts from the log.
 * The account and port in MyConfigInfo must be the same afterwards, whichever account answered.
 * Log lines are gathered in captured, which is why attempts are counted as a difference when one
 * test makes several checks.
 */
#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The development database as master, with the settings file of a scratch
// program folder holding (or not) a fallback account.
class CheckDatabaseConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::make_unique<ScratchProgramFolder>();
        notifier = std::make_unique<RecordingNotifier>();
        MyConfigInfo = TConfigInfo{};
        MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
        MyConfigInfo.nDatabasePort = DatabasePort();
        MyConfigInfo.nDatabaseRecInterval = 20;
        MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
        MyLoginConf = TLoginConf{};
        OpenLogRings();
    }
    void TearDown() override
    {
        // Runs after each test and covers its whole log: lines already fetched by ConnectionsTried
        // are still in captured. No line may show the default password or this fragment.
        for (const QString &sLine : LogLines()) {
            EXPECT_FALSE(sLine.contains(TConfigInfo{}.sDatabasePass)) << sLine.toStdString();
            EXPECT_FALSE(sLine.contains(QStringLiteral("tk4WQZ"))) << sLine.toStdString();
        }
        MyConfigInfo = TConfigInfo{};
        notifier.reset();
        folder.reset();
    }

    static int DatabasePort()
    {
        // The function returns 0 for a variable that is unset or not a number, so these cases,
        // like a negative value, end at the default port.
        const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
        return nPort > 0 ? nPort : 53306;
    }

    void WriteConfig(const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(folder->Path() + QStringLiteral("Lib")));
        // Truncate matters when the content is empty: the row then gets an empty settings file
        // instead of the fallback account of the row before.
        QFile file(folder->Path() + QStringLiteral("Lib/Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QStringList LogLines()
    {
        std::vector<QString> lines;
        MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
        for (QString &line : lines)
            captured.append(std::move(line));
        return captured;
    }

    // Connections the data module opened, with which user.
    int ConnectionsTried() { return LogLines().filter(QStringLiteral("calling Connect process (Step")).size(); }

    std::unique_ptr<ScratchProgramFolder> folder;
    std::unique_ptr<RecordingNotifier> notifier;
    QStringList captured;
};

TEST_F(CheckDatabaseConnectionTest, FallbackAccountServesOnlyItsOneCheck)
{
    const TConfigInfo defaults;
    const QByteArray realFallback = "[BD]\nFALLBACK_DUSER=" + defaults.sDatabaseUser.toUtf8() +
                                    "\nFALLBACK_DPASS=" + defaults.sDatabasePass.toUtf8() +
                                    "\nFALLBACK_DPORT=" + QByteArray::number(DatabasePort()) + "\n";
    // nConnections tells whether the fallback was tried. With one attempt per account, a good
    // login makes 1 connection and a bad one followed by the fallback makes 2. When the configured
    // user is also the fallback user, the count stays at 1 even though the login failed, because
    // the second check is left out.
    const struct {
        const char *sCase;
        QString sUser;
        QString sPassword;
        QByteArray config;
        bool bConnected;
        int nConnections;
    } cases[] = {
        {"the configured account", defaults.sDatabaseUser, defaults.sDatabasePass, {}, true, 1},
        {"a wrong password, and the built-in fallback account is unknown here", defaults.sDatabaseUser,
         QStringLiteral("wrong-password"), {}, false, 2},
        {"an unknown user, and the fallback of the settings file is the real account", QStringLiteral("nobody_here"),
         QStringLiteral("whatever"), realFallback, true, 2},
        {"the configured user is the fallback user: one check only", QStringLiteral("zrk_dmjtj"),
         QStringLiteral("wrong-password"), {}, false, 1},
        {"the fallback user of the settings file is the configured one", defaults.sDatabaseUser,
         QStringLiteral("wrong-password"), realFallback, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        WriteConfig(c.config);
        MyConfigInfo.sDatabaseUser = c.sUser;
        MyConfigInfo.sDatabasePass = c.sPassword;
        // The count covers the whole test so far, so each row needs its own starting point.
        const int nBefore = ConnectionsTried();

        EXPECT_EQ(TValidate::CheckDatabaseConnection(1), c.bConnected);

        EXPECT_EQ(ConnectionsTried() - nBefore, c.nConnections);
        // Whatever the fallback did, the run goes on with the configured account.
        EXPECT_EQ(MyConfigInfo.sDatabaseUser, c.sUser);
        // Compared after successful fallbacks too: in the third row the real account answers, yet
        // the wrong password is still the configured one.
        EXPECT_EQ(MyConfigInfo.sDatabasePass, c.sPassword);
        EXPECT_EQ(MyConfigInfo.nDatabasePort, DatabasePort());
    }
}

TEST_F(CheckDatabaseConnectionTest, FallbackUsesItsOwnPortWithTheSameAttempts)
{
    // Nothing listens on the configured port; the fallback port is the database's.
    WriteConfig("[BD]\nFALLBACK_DUSER=" + TConfigInfo{}.sDatabaseUser.toUtf8() + "\nFALLBACK_DPASS=" +
                TConfigInfo{}.sDatabasePass.toUtf8() + "\nFALLBACK_DPORT=" + QByteArray::number(DatabasePort()) +
                "\n");
    MyConfigInfo.sDatabaseUser = QStringLiteral("someone_else");
    MyConfigInfo.nDatabasePort = 1;

    EXPECT_TRUE(TValidate::CheckDatabaseConnection(2));

    // Two tries on the dead port, then the fallback's first one answers.
    EXPECT_EQ(ConnectionsTried(), 3);
    // The fallback connected through DatabasePort(), but that port must not replace the configured
    // one.
    EXPECT_EQ(MyConfigInfo.nDatabasePort, 1);
    EXPECT_EQ(MyConfigInfo.sDatabaseUser, QStringLiteral("someone_else"));
}

} // namespace
