// The fifteen server commands through the real program: sent by sipp from
// the PBX's address they act and are acknowledged once each in the database;
// the same command from another address, or from another address whose Via
// names the PBX, is neither acknowledged nor run.

#include "ProgramUnderTest.h"
#include "SippPeer.h"
#include "support/DevDatabaseFixture.h"

#include <QFile>

namespace {

class ServerCommandsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        // The commands' lines go to the SIP log, which the agent's row switches on.
        ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_sip_act = 'Y' WHERE id = 4901"),
                        QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_sip_act = 'N' WHERE id = 4901"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void Start()
    {
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_SERVER_COMMANDS_DRIVER), QStringLiteral(KYT_SCREENSHOT),
                                  QStringLiteral(KYT_SOUND_SOCKET)));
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

    QStringList ProgramLogLinesWith(const QString &sPart) const { return program.LogLinesWith(sPart); }

    ProgramUnderTest program;
    QStringList &printed = program.printed;
    QString sFirstCall;
    QString sSipPort;
};

TEST_F(ServerCommandsTest, ThePBXsCommandsActAndAreAcknowledgedOnceOthersAreRefused)
{
    Start();
    const QString sPortLine = program.WaitForLine(QStringLiteral("SIPPORT "), 90000);
    ASSERT_FALSE(sPortLine.isEmpty()) << program.Story().toStdString();
    sSipPort = sPortLine.section(QLatin1Char(' '), 1);
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("STEP ready"), 10000).isEmpty()) << program.Story().toStdString();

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
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("ENDED"), 60000).isEmpty()) << program.Story().toStdString();
    // The dial order arrives in the coffee break, which allows no calls: the agent is told.
    EXPECT_EQ(printed.filter(QStringLiteral("BOX")),
              QStringList{QStringLiteral("BOX 6011 - Você esta em Pausa Café e esta Pausa não permite efetuar chamadas.")})
        << program.Story().toStdString();

    QStringList vExpected;
    for (int n = 1; n <= 15; ++n)
        vExpected << QString::number(n);
    EXPECT_EQ(Acknowledgements(), vExpected);
    EXPECT_EQ(ProgramLogLinesWith(QStringLiteral("this is not my SIP Server")).size(), 2);

    // What the commands changed, as the program showed it once all had run: in the coffee break, the
    // queue counters and waiting time, logged off by the server, fifteen commands counted.
    EXPECT_TRUE(printed.contains(
        QStringLiteral("STATE pause=2:1 waiting=3 abandoned=0 queuetime=42 loggedoff=1 panel=SN: 15")))
        << program.Story().toStdString();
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
    // The announced chat finds no offered room: the agent's positions are not offered.
    EXPECT_FALSE(ProgramLogLinesWith(QStringLiteral("9014 - Não foi possível receber uma nova janela de Chat.")).isEmpty());
}

} // namespace
