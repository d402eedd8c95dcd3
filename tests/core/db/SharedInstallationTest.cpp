/*
 * Runs a probe program as a second user and checks where its log and journal land, who owns them
 * and with which modes. SetUp builds a program folder and a home folder below one temporary base,
 * and a test then changes owners or modes to make its situation. RunAsTheOtherUser starts the
 * probe, keeps its exit code in nExitCode and returns the lines it printed; ExpectLandedIn judges
 * both, so it needs a run before it.
 */
#include "core/db/QuerySQLErrorFile.h"
#include "support/DevDatabaseFixture.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user other than the one the tests run as.
constexpr uid_t otherUser = 65534;
constexpr gid_t otherGroup = 65534;

// One installation shared by the users of a workstation: the program folder
// belongs to whoever installed it, and each user who starts the program must
// get a log and a journal of his own that only he can read.
class SharedInstallationTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // Changing owners and switching the user both need root. The skip leaves SetUp here, so no
        // folder is prepared and the test body does not run.
        if (::geteuid() != 0)
            GTEST_SKIP() << "running the program as another user needs root";
        ASSERT_TRUE(base.isValid());
        // QTemporaryDir creates its folder for the owner alone. Without passage through it the
        // other user would reach neither the program folder nor his home.
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(Program()) && QDir().mkpath(Home()));
        // Only the home changes hands here. The program folder stays root's until a test gives it
        // away.
        ASSERT_EQ(::chown(QFile::encodeName(Home()).constData(), otherUser, otherGroup), 0);
    }

    QString Program() const { return base.filePath(QStringLiteral("program")); }
    QString Home() const { return base.filePath(QStringLiteral("home")); }
    QString UserFolder(const char *sName) const
    {
        return Home() + QStringLiteral("/.local/share/Quorvel/KytAgent/") + QLatin1String(sName);
    }

    // Runs the log and journal start-up as the other user; what it printed.
    QStringList RunAsTheOtherUser(const QString &sStatement)
    {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYTAGENT_HOME"), Program());
        environment.insert(QStringLiteral("HOME"), Home());
        // A value inherited from the session would take precedence over HOME and send the user's
        // data folder outside the temporary base.
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        probe.setProcessEnvironment(environment);
        probe.setChildProcessModifier([] {
            // The order matters: once setuid has given up root, setgroups and setgid would be
            // refused. This runs in the child before the probe is loaded, so a failure ends it
            // with _exit, and the code 99 fails the exit code checks of the tests.
            if (::setgroups(0, nullptr) != 0 || ::setgid(otherGroup) != 0 || ::setuid(otherUser) != 0)
                ::_exit(99);
        });
        probe.start(QStringLiteral(KYT_USER_FOLDERS_PROBE), {sStatement});
        EXPECT_TRUE(probe.waitForFinished(30000));
        nExitCode = probe.exitCode();
        return QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The log and the journal landed in the folders given, the other user's
    // alone, and the journal replays on the database.
    void ExpectLandedIn(const QStringList &vPrinted, const QString &sLog, const QString &sJournal)
    {
        ASSERT_EQ(nExitCode, 0) << vPrinted.join(u'\n').toStdString();
        EXPECT_EQ(vPrinted, QStringList({QStringLiteral("LOG ") + sLog, QStringLiteral("JOURNAL ") + sJournal}));
        const QStringList vLog = QDir(sLog).entryList({QStringLiteral("APP_*.log")}, QDir::Files);
        ASSERT_EQ(vLog.size(), 1);
        EXPECT_TRUE(FileLines(sLog + u'/' + vLog.first()).value(0).endsWith(QStringLiteral("Probe line.")));
        const QString sJournalFile = QuerySQLErrorFile::FileName(sJournal);
        for (const QString &sPath : {sLog, sJournal, sLog + u'/' + vLog.first(), sJournalFile}) {
            EXPECT_EQ(QFileInfo(sPath).ownerId(), otherUser) << sPath.toStdString();
            // Folders need the search bit to be usable, hence 0700 for them and 0600 for the
            // files.
            EXPECT_EQ(FileMode(sPath), QFileInfo(sPath).isDir() ? 0700u : 0600u) << sPath.toStdString();
        }
        const QStringList vJournal = FileLines(sJournalFile);
        ASSERT_EQ(vJournal.size(), 1);
        // The journal line is run as it was read from the file, which shows that it is a complete
        // statement.
        EXPECT_TRUE(Exec(vJournal.first()));
    }

    QTemporaryDir base;
    // Stays -1 until a probe has run, so a check made without a run fails.
    int nExitCode = -1;
};

const QString sStatement = QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_sip_act = 'N' WHERE id = -1");

TEST_F(SharedInstallationTest, AProgramFolderOfAnotherUserLeavesLogAndJournalInTheUsersOwnFolder)
{
    ASSERT_TRUE(QDir().mkpath(Program() + QStringLiteral("/Log")));
    // The other user could write to this folder, but root owns it. Being writable is not enough
    // for it to be chosen, and it must still be empty at the end.
    ASSERT_EQ(::chmod(QFile::encodeName(Program() + QStringLiteral("/Log")).constData(), 0777), 0);
    ExpectLandedIn(RunAsTheOtherUser(sStatement), UserFolder("Log"), UserFolder("SQLError"));
    EXPECT_FALSE(QFileInfo::exists(Program() + QStringLiteral("/SQLError")));
    EXPECT_TRUE(QDir(Program() + QStringLiteral("/Log")).isEmpty());
}

TEST_F(SharedInstallationTest, AReadOnlyProgramFolderLeavesThemInTheUsersOwnFolder)
{
    ASSERT_EQ(::chown(QFile::encodeName(Program()).constData(), otherUser, otherGroup), 0);
    // The reverse case: the user owns the folder but has no write permission, so ownership alone
    // is not enough either.
    ASSERT_EQ(::chmod(QFile::encodeName(Program()).constData(), 0555), 0);
    ExpectLandedIn(RunAsTheOtherUser(sStatement), UserFolder("Log"), UserFolder("SQLError"));
}

TEST_F(SharedInstallationTest, TheUsersOwnProgramFolderKeepsThem)
{
    // With the owner changed, the folder is both the user's own and writable, and the home folder
    // is not used.
    ASSERT_EQ(::chown(QFile::encodeName(Program()).constData(), otherUser, otherGroup), 0);
    ExpectLandedIn(RunAsTheOtherUser(sStatement), Program() + QStringLiteral("/Log"),
                   Program() + QStringLiteral("/SQLError"));
}

// Nowhere to write: the start says so and names the folder.
TEST_F(SharedInstallationTest, NoFolderToWriteIsReportedWithTheFolder)
{
    // The program folder is root's already. With the home taken back as well, the user can create
    // a folder in neither.
    ASSERT_EQ(::chown(QFile::encodeName(Home()).constData(), 0, 0), 0);
    const QStringList vPrinted = RunAsTheOtherUser(sStatement);
    EXPECT_EQ(nExitCode, 1);
    ASSERT_EQ(vPrinted.size(), 1);
    EXPECT_TRUE(vPrinted.first().startsWith(QStringLiteral("FAILED 0016 - "))) << vPrinted.first().toStdString();
    EXPECT_TRUE(vPrinted.first().endsWith(UserFolder("Log"))) << vPrinted.first().toStdString();
}

} // namespace
