// The fifteen server commands through the real program: sent by sipp from
// the PBX's address they act and are acknowledged once each in the database;
// the same command from another address, or from another address whose Via
// names the PBX, is neither acknowledged nor run.

#include "SippPeer.h"
#include "support/DevDatabaseFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ServerCommandsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        PrepareProgramFolder();
    }

    void TearDown() override
    {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished(5000);
        }
        DevDatabaseFixture::TearDown();
    }

    void PrepareProgramFolder()
    {
        const QDir assets(QStringLiteral(KYT_ASSETS));
        QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString sTarget = home.filePath(assets.relativeFilePath(files.next()));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(sTarget).path()));
            ASSERT_TRUE(QFile::copy(files.filePath(), sTarget)) << sTarget.toStdString();
        }
        QFile settings(home.filePath(QStringLiteral("Lib/Config.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        const QString sPass = qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58"));
        settings.write(QStringLiteral("[LOG]\r\nVERBOSE=99\r\n\r\n[PANEL]\r\nLANGUAGE=BR\r\n\r\n[BD]\r\nPROXY=127.0.0.1\r\n"
                                      "DTYPE=mysql\r\nDNAME=kytcore\r\nDUSER=vnKytAgent\r\nDPASS=%1\r\nDPORT=%2\r\n")
                           .arg(sPass)
                           .arg(DatabasePort())
                           .toUtf8());
    }

    void Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KYT_DRIVER_SCREENSHOT"), QStringLiteral(KYT_SCREENSHOT));
        if (!environment.contains(QStringLiteral("PULSE_SERVER")))
            environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:" KYT_SOUND_SOCKET));
        driver.setProcessEnvironment(environment);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(KYT_SERVER_COMMANDS_DRIVER));
        ASSERT_TRUE(driver.waitForStarted(5000));
    }

    // Reads the driver's lines until one starts with sStart; that line, or empty when it did not come.
    QString WaitForLine(const QString &sStart, int nLimitMs)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < nLimitMs) {
            while (driver.canReadLine()) {
                const QString sRead = QString::fromUtf8(driver.readLine()).trimmed();
                printed << sRead;
                if (sRead.startsWith(sStart))
                    return sRead;
            }
            if (driver.state() == QProcess::NotRunning)
                return {};
            driver.waitForReadyRead(200);
        }
        return {};
    }

    // Sends the commands of the lines (command;request id;destination;variable line;variable line)
    // from sBindAddress with a Via naming sViaHost, and waits for sipp to end.
    void Send(const QStringList &vLines, const char *sBindAddress, const char *sViaHost)
    {
        SippPeer platform;
        QFile commands(platform.folder() + QStringLiteral("/commands.csv"));
        ASSERT_TRUE(commands.open(QIODevice::WriteOnly));
        commands.write(("SEQUENTIAL\n" + vLines.join('\n') + '\n').toUtf8());
        commands.close();
        ASSERT_TRUE(platform.start(QStringLiteral("command_list.xml"), QStringLiteral("127.0.0.1:") + sSipPort,
                                   int(vLines.size()), {"agent", "2491", "viahost", sViaHost},
                                   {"-i", sBindAddress, "-inf", commands.fileName(), "-r", "5"}));
        EXPECT_TRUE(platform.finish(20000)) << platform.errors().toStdString();
    }

    // "request id" of every acknowledgement since the test began, in the order they came.
    QStringList Acknowledgements() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(SUBSTRING_INDEX(arguments, '|', 1) ORDER BY id) FROM "
                                         "tovi_kytagent_dev_call_log WHERE proc_name = 'spAPIUpdateResponse' AND id > ") +
                          sFirstCall)
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The agent's state records since the test began, "action:pause".
    QStringList AgentStates() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 2), "
                                         "'|', -1), ':', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 8), '|', -1)) "
                                         "ORDER BY id) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                         "'spAgentStateMachine' AND arguments LIKE '4901|%' AND id > ") +
                          sFirstCall)
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    QStringList ProgramLogLinesWith(const QString &sPart) const
    {
        QStringList vLines;
        const QDir logs(home.filePath(QStringLiteral("Log")));
        for (const QFileInfo &file : logs.entryInfoList({QStringLiteral("GENERAL_*.log")}, QDir::Files))
            vLines += FileLines(file.filePath()).filter(sPart);
        return vLines;
    }

    QString Story()
    {
        driver.waitForReadyRead(500);
        printed += QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return printed.join(QLatin1Char('\n'));
    }

    QTemporaryDir home;
    QProcess driver;
    QStringList printed;
    QString sFirstCall;
    QString sSipPort;
};

TEST_F(ServerCommandsTest, ThePBXsCommandsActAndAreAcknowledgedOnceOthersAreRefused)
{
    Start();
    const QString sPortLine = WaitForLine(QStringLiteral("SIPPORT "), 90000);
    ASSERT_FALSE(sPortLine.isEmpty()) << Story().toStdString();
    sSipPort = sPortLine.section(QLatin1Char(' '), 1);
    ASSERT_FALSE(WaitForLine(QStringLiteral("STEP ready"), 10000).isEmpty()) << Story().toStdString();

    // From another address, and from another address whose Via names the PBX.
    Send({QStringLiteral("QueueTime;901;2491;KytVar: Time: 99;")}, "127.0.0.2", "127.0.0.2");
    Send({QStringLiteral("QueueTime;902;2491;KytVar: Time: 98;")}, "127.0.0.2", "127.0.0.1");

    // Every command once, from the PBX; the logout last, as it ends the program.
    Send({QStringLiteral("AgentUnPauseDefault;1;2491;;"),
          QStringLiteral("AgentPauseDefault;2;2491;KytVar: PauseID: 1;"),
          QStringLiteral("AgentLog;3;2491;KytVar: Message: Hello agent;"),
          QStringLiteral("QueueInfo;4;2491;KytVar: Waiting: 3;KytVar: Abandoned: x"),
          QStringLiteral("QueueTime;5;2491;KytVar: Time: 42;"),
          QStringLiteral("AgentUnPauseRestrict;6;2491;KytVar: Any: 1;"),
          QStringLiteral("SetProtocol;7;2491;KytVar: Protocol: 123;"),
          QStringLiteral("SetExternalCod;8;2491;KytVar: Cod: EXT-9;"),
          QStringLiteral("SetCtrlID;9;2491;KytVar: Ctrl: 77;KytVar: Hist: 88"),
          QStringLiteral("NewChatNotify;10;2491;KytVar: Room: 1;KytVar: CtrlID: 5"),
          QStringLiteral("CallClassification;11;2491;;"),
          QStringLiteral("PCI_SERVER;12;2491;KytVar: GenericID: 7;"),
          QStringLiteral("AgentDial;13;5511999990000;KytVar: COD: 123;"),
          QStringLiteral("CallHangup;14;2491;KytVar: DisconnectedBy: 1;"),
          QStringLiteral("AgentLogout;15;2491;KytVar: Active: True;")},
         "127.0.0.1", "127.0.0.1");

    // The logout ends the program once the main timer sees it.
    ASSERT_FALSE(WaitForLine(QStringLiteral("ENDED"), 60000).isEmpty()) << Story().toStdString();
    EXPECT_TRUE(printed.filter(QStringLiteral("BOX")).isEmpty()) << Story().toStdString();

    QStringList vExpected;
    for (int n = 1; n <= 15; ++n)
        vExpected << QString::number(n);
    EXPECT_EQ(Acknowledgements(), vExpected);
    EXPECT_EQ(ProgramLogLinesWith(QStringLiteral("this is not my SIP Server")).size(), 2);

    // What the commands changed, as the program showed it once all had run: in the coffee break, the
    // queue counters and waiting time, logged off by the server, fifteen commands counted.
    EXPECT_TRUE(printed.contains(
        QStringLiteral("STATE pause=2:1 waiting=3 abandoned=0 queuetime=42 loggedoff=1 panel=SN: 15")))
        << Story().toStdString();
    // Out of the login pause, into the coffee break.
    const QStringList vAgentStates = AgentStates();
    EXPECT_TRUE(vAgentStates.contains(QStringLiteral("4:10001")) && vAgentStates.contains(QStringLiteral("3:1")))
        << vAgentStates.join(' ').toStdString();

    for (const char *sCommand :
         {"AgentLog", "PCI_SERVER", "AgentLogout", "AgentPauseDefault", "AgentUnPauseDefault", "AgentUnPauseRestrict",
          "QueueInfo", "QueueTime", "AgentDial", "CallHangup", "SetProtocol", "SetExternalCod", "NewChatNotify",
          "SetCtrlID", "CallClassification"})
        EXPECT_EQ(ProgramLogLinesWith(QString::fromLatin1(sCommand) + QStringLiteral(" Command Received with Success"))
                      .size(),
                  1)
            << sCommand;
    EXPECT_FALSE(ProgramLogLinesWith(QStringLiteral("Mensagem recebida do servidor: Hello agent")).isEmpty());
    EXPECT_FALSE(ProgramLogLinesWith(QStringLiteral("6033 - ")).isEmpty());
    EXPECT_FALSE(ProgramLogLinesWith(QStringLiteral("TValidateChat.Answer: Not part of this build")).isEmpty());
}

} // namespace
