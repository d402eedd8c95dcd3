#include "app/SingleInstance.h"
#include "platform/os/HandOffChannel.h"
#include "support/ProcessSignal.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The decisions as the probe prints them.
const QString sNewInstance = QStringLiteral("DECISION 0");
const QString sHandedOff = QStringLiteral("DECISION 1");
const QString sAlreadyRunning = QStringLiteral("DECISION 2");
const QString sBox0002 = QStringLiteral("BOX error 0002 - A aplicação já está sendo executada.");
const QString sNotice = QStringLiteral("NOTICE 401");

// Every process of a test shares one private runtime folder: one desktop.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (auto &process : background) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    void SetUp() override { environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.path()); }

    // Starts a probe that stays up, once it says it is ready.
    QProcess &Background(const QStringList &args)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        if (asUser)
            process->setChildProcessModifier(asUser);
        process->start(QStringLiteral(KYT_INSTANCE_PROBE), args);
        EXPECT_TRUE(process->waitForReadyRead(10000)) << args.join(' ').toStdString();
        EXPECT_EQ(process->readLine().trimmed(), QByteArray("READY"));
        background.push_back(std::move(process));
        return *background.back();
    }

    // Runs a probe to its end and gives its lines.
    QStringList Run(const QStringList &args, std::function<void()> childModifier = {})
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (childModifier)
            process.setChildProcessModifier(childModifier);
        process.start(QStringLiteral(KYT_INSTANCE_PROBE), args);
        EXPECT_TRUE(process.waitForFinished(20000));
        return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // What the running probe printed so far.
    static QStringList Heard(QProcess &process)
    {
        process.waitForReadyRead(300);
        return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QStringList Start(const QStringList &params)
    {
        return Run(QStringList{QStringLiteral("start")} + params, asUser);
    }

    QTemporaryDir desktop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // How the probes of a test become the user they run as; none keeps ours.
    std::function<void()> asUser;
    std::vector<std::unique_ptr<QProcess>> background;
};

TEST_F(SingleInstanceTest, FirstStartRunsAsNewInstance)
{
    EXPECT_EQ(Start({}), QStringList({sNewInstance}));
}

TEST_F(SingleInstanceTest, SecondStartWithoutParametersNotifiesAndSaysAlreadyRunning)
{
    QProcess &running = Background({"running"});
    EXPECT_EQ(Start({}), QStringList({sBox0002, sAlreadyRunning}));
    EXPECT_EQ(Heard(running), QStringList({sNotice}));
}

TEST_F(SingleInstanceTest, SecondStartWithStartAppSendsNothing)
{
    QProcess &running = Background({"running"});
    EXPECT_EQ(Start({"--startapp", "username=ana"}), QStringList({sBox0002, sAlreadyRunning}));
    EXPECT_TRUE(Heard(running).isEmpty());
}

TEST_F(SingleInstanceTest, OtherParametersAreHandedOverInOrder)
{
    QProcess &running = Background({"running"});
    EXPECT_EQ(Start({"dial_string=tel:5511", "b c", "çã"}), QStringList({sHandedOff}));
    EXPECT_EQ(Heard(running), QStringList({"PARAMS dial_string=tel:5511|b c|çã", sNotice}));
}

TEST_F(SingleInstanceTest, AnInstanceThatDoesNotAnswerOneLetsTheStartRun)
{
    Background({"running", "0"});
    EXPECT_EQ(Start({"dial_string=tel:5511"}), QStringList({sNewInstance}));
}

TEST_F(SingleInstanceTest, AnInstanceStillStartingStopsTheStart)
{
    Background({"title-only"});
    EXPECT_EQ(Start({}), QStringList({sBox0002, sAlreadyRunning}));
    EXPECT_EQ(Start({"--startapp", "username=ana"}), QStringList({sHandedOff}));
}

// Parameters are not dropped while the running instance is still starting:
// the start waits until it listens, or runs with them once it has ended.
TEST_F(SingleInstanceTest, ParametersWaitForAnInstanceStillStarting)
{
    QProcess &starting = Background({"starting", "1500"});
    EXPECT_EQ(Start({"dial_string=tel:5511", "b c"}), QStringList({sHandedOff}));
    EXPECT_EQ(Heard(starting), QStringList({"PARAMS dial_string=tel:5511|b c", sNotice}));
    starting.kill();
    starting.waitForFinished(5000);

    Background({"ending", "1500"});
    EXPECT_EQ(Start({"dial_string=tel:5511"}), QStringList({sNewInstance}));
}

// The same user on a second desktop runs a program of its own there.
TEST_F(SingleInstanceTest, AStartOnAnotherDisplayRunsAsANewInstance)
{
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":71"));
    QProcess &running = Background({"running"});
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":72"));
    EXPECT_EQ(Start({}), QStringList({sNewInstance}));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":71"));
    EXPECT_EQ(Start({}), QStringList({sBox0002, sAlreadyRunning}));
    EXPECT_EQ(Heard(running), QStringList({sNotice}));
}

TEST_F(SingleInstanceTest, ARunningInstanceEndingFreesTheTitle)
{
    QProcess &running = Background({"running"});
    running.kill();
    running.waitForFinished(5000);
    EXPECT_EQ(Start({}), QStringList({sNewInstance}));
}

// Starts without XDG_RUNTIME_DIR whose name in the shared temporary folder was
// taken first by someone else. As root the starts run as nobody and the name
// is root's; otherwise the name is the user's own but open to everyone.
class TakenTempFolderTest : public SingleInstanceTest
{
protected:
    void SetUp() override
    {
        const bool bRoot = geteuid() == 0;
        user = bRoot ? 65534 : geteuid();
        if (bRoot)
            asUser = [] {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            };
        ASSERT_EQ(chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(Taken()));
        ASSERT_EQ(chmod(QFile::encodeName(Taken()).constData(), 0777), 0);
        ASSERT_TRUE(QDir().mkpath(Home()));
        if (bRoot) {
            ASSERT_EQ(chown(QFile::encodeName(Home()).constData(), user, user), 0);
        }
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), base.path() + QStringLiteral("/tmp"));
        environment.insert(QStringLiteral("HOME"), Home());
    }

    QString Taken() const { return base.path() + QStringLiteral("/tmp/kytagent-") + QString::number(user); }
    QString Home() const { return base.path() + QStringLiteral("/home"); }

    QTemporaryDir base;
    uid_t user = 0;
};

TEST_F(TakenTempFolderTest, InstancesMeetInAPrivateFolderOfTheUsersHome)
{
    EXPECT_EQ(Start({}), QStringList({sNewInstance}));

    const QStringList folders = QDir(Home()).entryList({QStringLiteral(".kytagent-runtime-*")}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(folders.size(), 1);
    const QString sFolder = Home() + QLatin1Char('/') + folders.first();
    struct stat info{};
    ASSERT_EQ(lstat(QFile::encodeName(sFolder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, user);
    EXPECT_EQ(QDir(sFolder).entryList({QStringLiteral("KytAgent.title*.lock")}, QDir::Files).size(), 1);
    EXPECT_TRUE(QDir(Taken()).isEmpty());

    QProcess &running = Background({"running"});
    EXPECT_EQ(Start({}), QStringList({sBox0002, sAlreadyRunning}));
    EXPECT_EQ(Heard(running), QStringList({sNotice}));
}

TEST_F(TakenTempFolderTest, NoPrivateFolderIsAnErrorAndNeverAnotherInstance)
{
    ASSERT_EQ(chmod(QFile::encodeName(Home()).constData(), 0555), 0);
    const QString sBox = QStringLiteral("BOX error Erro ao preparar o controle de execução única do programa.\r"
                                        "Contate o administrador do sistema.\rno folder private to this user");
    const QString sLockUnavailable = QStringLiteral("DECISION 3");
    EXPECT_EQ(Start({}), QStringList({sBox, sLockUnavailable}));
    EXPECT_EQ(Start({"dial_string=tel:5511"}), QStringList({sBox, sLockUnavailable}));
    EXPECT_TRUE(QDir(Taken()).isEmpty());
}

TEST_F(SingleInstanceTest, HandOffOfAnotherUserIsNotHeard)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    // A folder anyone may enter, so that only the peer check stands in the way.
    QTemporaryDir open;
    QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    QProcess &listener = Background({"listen", open.path()});
    const QString sSocket = open.path() + QStringLiteral("/probe.sock");
    QFile::setPermissions(sSocket, QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadOwner |
                                       QFileDevice::WriteOwner);

    EXPECT_EQ(Run({"send", sSocket, "from-root"}), QStringList({"ANSWER 1"}));
    const QStringList other = Run({"send", sSocket, "from-nobody"}, [] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
    });
    EXPECT_EQ(other, QStringList({"NOANSWER"}));
    EXPECT_EQ(Heard(listener), QStringList({"PARAMS from-root"}));
}

} // namespace

namespace {

// The program itself, started offscreen from a copy of the built program's
// files pointed at no database (the login window needs none).
void StartProgram(QProcess &program, const QTemporaryDir &home, QProcessEnvironment programEnvironment,
                  const QByteArray &settingsText = "[PANEL]\nLANGUAGE=BR\n[BD]\nPROXY=127.0.0.1\nDPORT=9\n")
{
    const QString sFiles = QFileInfo(QStringLiteral(KYT_PROGRAM)).path();
    QDirIterator files(sFiles + QStringLiteral("/Lib"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sTarget = home.path() + files.next().mid(sFiles.size());
        QDir().mkpath(QFileInfo(sTarget).path());
        QFile::copy(files.filePath(), sTarget);
    }
    QFile settings(home.filePath(QStringLiteral("Lib/Config.ini")));
    if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        settings.write(settingsText);
    settings.close();
    programEnvironment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
    programEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(programEnvironment);
    program.start(QStringLiteral(KYT_PROGRAM), {});
}

// Whether the process holds the program's title lock in the desktop's folder.
bool HoldsTheTitle(const QProcess &process, const QTemporaryDir &desktop)
{
    const QStringList locks = QDir(desktop.path()).entryList({QStringLiteral("KytAgent.title*.lock")}, QDir::Files);
    struct stat info{};
    if (locks.isEmpty() || stat(QFile::encodeName(desktop.filePath(locks.first())).constData(), &info) != 0)
        return false;
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString sHolder = QStringLiteral(" %1 ").arg(process.processId());
    const QString sInode = QStringLiteral(":%1 ").arg(info.st_ino);
    const QStringList lines = QString::fromLatin1(table.readAll()).split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &sLine) {
        return sLine.contains(QStringLiteral("FLOCK")) && sLine.contains(sHolder) && sLine.contains(sInode);
    });
}

// A second start reaches the program once its login window is up.
class ProgramInstanceTest : public SingleInstanceTest
{
protected:
    void TearDown() override
    {
        program.kill();
        program.waitForFinished(5000);
        SingleInstanceTest::TearDown();
    }

    // True once a second start has reached the program at its login window.
    bool AnswersASecondStart()
    {
        StartProgram(program, home, environment);
        const QString sSocket = desktop.filePath(QStringLiteral("QuorvelKytAgent.App"));
        return QTest::qWaitFor([&] { return HandOffClient::IsListening(sSocket); }, 20000) &&
               Run({QStringLiteral("send"), sSocket, QStringLiteral("--startapp")}) == QStringList({"ANSWER 1"});
    }

    // The program's application log so far.
    QString ApplicationLog() const
    {
        QString sText;
        for (const QString &sName : QDir(home.filePath(QStringLiteral("Log"))).entryList({QStringLiteral("APP_*.log")})) {
            QFile log(home.filePath(QStringLiteral("Log/") + sName));
            if (log.open(QIODevice::ReadOnly))
                sText += QString::fromUtf8(log.readAll());
        }
        return sText;
    }

    QTemporaryDir home;
    QProcess program;
    // The waits run this process's events: a notice an earlier test of the
    // program left queued (a full log ring) goes here, not to a box that
    // would wait for a click.
    RecordingNotifier notifier;
};

} // namespace

TEST_F(ProgramInstanceTest, TheProgramAnswersASecondStartAtItsLoginWindow)
{
    EXPECT_TRUE(AnswersASecondStart());
}

// A link opened while the program is still starting: the program is held
// just after it took the title, before its login window is up (listening
// already, or about to); the second start waits for it and hands the link
// over once it runs again.
TEST_F(ProgramInstanceTest, ALinkOpenedWhileTheProgramStartsReachesItOnceItListens)
{
    StartProgram(program, home, environment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheTitle(program, desktop); }, 20000));
    SignalIfRunning(program, SIGSTOP);

    QProcess second;
    second.setProcessEnvironment(program.processEnvironment());
    second.start(QStringLiteral(KYT_PROGRAM), {QStringLiteral("tel:5511")});
    EXPECT_FALSE(second.waitForFinished(2000)) << "the start ended with the link not handed over";
    SignalIfRunning(program, SIGCONT);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // Nobody is logged in yet: the program says what it did with the number.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ApplicationLog().contains(QStringLiteral("Click-to-call is not allowed for this agent; ignored: 5511")); },
        10000))
        << ApplicationLog().toStdString();
}

// Settings without a database address: the program asks for one (0019)
// before its login window. A link opened meanwhile is taken at once, from
// that question, and the start ends; the program goes on asking.
TEST_F(ProgramInstanceTest, ALinkOpenedWhileTheProgramAsksForItsDatabaseIsTakenAtOnce)
{
    StartProgram(program, home, environment, "[PANEL]\nLANGUAGE=BR\n[BD]\nDPORT=9\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheTitle(program, desktop); }, 20000));

    QProcess second;
    second.setProcessEnvironment(program.processEnvironment());
    second.start(QStringLiteral(KYT_PROGRAM), {QStringLiteral("tel:5511")});
    // Well inside the half minute an instance still starting was once given.
    ASSERT_TRUE(second.waitForFinished(15000)) << "the link waited for the question to be answered";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(HoldsTheTitle(program, desktop));
}

// Sounds are played and devices counted once the agent logs in: the program
// idle at its login window, the turns after its first paint run (the main
// window built behind it), has not loaded the sound module nor Qt Multimedia.
TEST_F(ProgramInstanceTest, TheProgramAtItsLoginWindowHasNotLoadedTheSoundModule)
{
    ASSERT_TRUE(AnswersASecondStart());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets"));
    EXPECT_FALSE(mapped.contains("kyt_sound.so"));
    EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
}
