// The fifteen server commands through the real program: sent by sipp from
// the PBX's address they act and are acknowledged once each in the database;
// the same command from another address, or from another address whose Via
// names the PBX, is neither acknowledged nor run. The commands that act on a
// call do so on the agent's real calls.

#include "ClassificationRows.h"
#include "ProgramUnderTest.h"
#include "SippPeer.h"
#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"
#include "support/TableHold.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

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

    // The agent in the pause that locks the program, at its unlock window.
    void StartLocked()
    {
        program.SetEnvironment(QStringLiteral("KYT_SERVER_COMMANDS_SCRIPT"), QStringLiteral("locked"));
        ASSERT_NO_FATAL_FAILURE(Start());
        for (const char *sStep : {"login-window", "registered", "available", "locked"})
            ASSERT_TRUE(program.WaitForStep(sStep, 40000)) << sStep << program.Story().toStdString();
        sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 10000).section(QLatin1Char(' '), 1);
        ASSERT_FALSE(sSipPort.isEmpty()) << program.Story().toStdString();
    }

    // The driver's script sScript up to the customer's call answered.
    void StartInACall(const char *sScript)
    {
        program.SetEnvironment(QStringLiteral("KYT_SERVER_COMMANDS_SCRIPT"), QString::fromLatin1(sScript));
        Start();
        for (const char *sStep : {"login-window", "registered", "available", "ringing", "in-call"})
            ASSERT_TRUE(program.WaitForStep(sStep, 40000)) << sStep << "\n" << program.Story().toStdString();
        sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 10000).section(QLatin1Char(' '), 1);
        ASSERT_FALSE(sSipPort.isEmpty()) << program.Story().toStdString();
    }

    // Starts sending the commands of the lines (command;request id;destination;up to five variable
    // lines) from sBindAddress with a Via naming sViaHost, five a second.
    void StartSending(SippPeer &platform, const QStringList &vLines, const char *sBindAddress, const char *sViaHost)
    {
        QFile commands(platform.folder() + QStringLiteral("/commands.csv"));
        ASSERT_TRUE(commands.open(QIODevice::WriteOnly));
        commands.write(("SEQUENTIAL\n" + vLines.join('\n') + '\n').toUtf8());
        commands.close();
        ASSERT_TRUE(platform.start(QStringLiteral("command_list.xml"), QStringLiteral("127.0.0.1:") + sSipPort,
                                   int(vLines.size()), {"agent", "2491", "viahost", sViaHost},
                                   {"-i", sBindAddress, "-inf", commands.fileName(), "-r", "5"}));
    }

    // Sends the commands and waits for sipp to end.
    void Send(const QStringList &vLines, const char *sBindAddress, const char *sViaHost)
    {
        SippPeer platform;
        StartSending(platform, vLines, sBindAddress, sViaHost);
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

    // The agent's state records since the test began as "action:logout type", comma-separated.
    QString StatesWithLogoutType() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', "
                                         "2), '|', -1), ':', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 10), '|', "
                                         "-1)) ORDER BY id) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                         "'spAgentStateMachine' AND arguments LIKE '4901|%' AND id > ") +
                          sFirstCall);
    }

    QStringList ProgramLogLinesWith(const QString &sPart) const { return program.LogLinesWith(sPart); }

    // Pause 11 takes no transfers; pause 12 takes them but the team allows
    // it no more times today; pause 15 takes them and allows calls out.
    void AddTheIVRsPauses()
    {
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_call_operacao_pausa_conf (id, active, descricao, tipo, acao, "
                                       "permite_chamada_ativa_act, bloqueio_act, permite_receber_transferencia_act) "
                                       "VALUES (11, 'Y', 'Reunião', 'M', 'M', 'N', 'N', 'N'), "
                                       "(12, 'Y', 'Ginástica', 'M', 'M', 'N', 'N', 'Y'), "
                                       "(15, 'Y', 'URA PCI', 'M', 'M', 'Y', 'N', 'Y')"),
                        QStringLiteral("DELETE FROM tovi_call_operacao_pausa_conf WHERE id IN (11, 12, 15)"));
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_has_pausa (id, active, tovi_work_equipe_conf_id, "
                                       "tovi_call_operacao_pausa_conf_id, restritiva_qde_act, restritiva_qde_valor, "
                                       "duracao_padrao_valor) VALUES (24911, 'Y', 1, 11, 'N', NULL, '00:10:00'), "
                                       "(24912, 'Y', 1, 12, 'Y', 0, '00:10:00'), "
                                       "(24915, 'Y', 1, 15, 'N', NULL, '00:10:00')"),
                        QStringLiteral("DELETE FROM tovi_work_equipe_has_pausa WHERE id IN (24911, 24912, 24915)"));
    }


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

// The server logs off an agent whose locked pause keeps the unlock window up:
// the close-down records the pause's end and the logout, and the program ends
// instead of staying behind the window, which would let the agent unlock into
// a day already closed.
TEST_F(ServerCommandsTest, TheServersLogoutEndsTheProgramBehindTheUnlockWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartLocked());

    Send({QStringLiteral("AgentLogout;31;2491;KytVar: Active: True;")}, "127.0.0.1", "127.0.0.1");

    ASSERT_FALSE(program.WaitForLine(QStringLiteral("ENDED"), 30000).isEmpty()) << program.Story().toStdString();
    EXPECT_EQ(Acknowledgements(), QStringList{QStringLiteral("31")});
    // Into the locked pause, out of it at the close-down, then logged off by the server (type 3).
    const QString sLast = StatesWithLogoutType();
    EXPECT_TRUE(sLast.endsWith(QStringLiteral("3:,4:1,2:3"))) << sLast.toStdString();
    EXPECT_TRUE(AgentStates().contains(QStringLiteral("3:2"))) << AgentStates().join(' ').toStdString();
}

// The server unpauses an agent whose locked pause keeps the unlock window up:
// the pause ends there and then and is recorded, instead of being refused as a
// pause change still under way until the agent unlocks; the agent's login then
// opens the window.
TEST_F(ServerCommandsTest, TheServersUnpauseEndsALockedPauseWhileItsUnlockWindowIsUp)
{
    // The locking pause may be left two seconds after it began, not a minute.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET duracao_min_act = 'N' WHERE id = 4"),
                    QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET duracao_min_act = 'Y' WHERE id = 4"));
    ASSERT_NO_FATAL_FAILURE(StartLocked());
    ASSERT_TRUE(program.WaitForStep("leavable", 10000)) << program.Story().toStdString();
    const QString sLocking = QueryValue(
        QStringLiteral("SELECT id FROM tovi_call_operacao_pausa_conf WHERE descricao = 'Banheiro'"));
    ASSERT_FALSE(sLocking.isEmpty());
    const QString sLeft = QStringLiteral("4:") + sLocking;
    ASSERT_FALSE(AgentStates().contains(sLeft)) << AgentStates().join(' ').toStdString();

    Send({QStringLiteral("AgentUnPauseDefault;32;2491;;")}, "127.0.0.1", "127.0.0.1");
    // Recorded while the program runs on behind the window, not at its close-down.
    QElapsedTimer waited;
    waited.start();
    while (!AgentStates().contains(sLeft) && waited.elapsed() < 20000)
        QThread::msleep(200);
    EXPECT_TRUE(AgentStates().contains(sLeft)) << AgentStates().join(' ').toStdString() << program.Story().toStdString();
    EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("another pause transition is under way")).isEmpty());
    // The agent's own login still opens the window over the pause the server ended.
    EXPECT_TRUE(program.WaitForStep("unlocked", 20000)) << program.Story().toStdString();

    Send({QStringLiteral("AgentLogout;33;2491;KytVar: Active: True;")}, "127.0.0.1", "127.0.0.1");
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("ENDED"), 30000).isEmpty()) << program.Story().toStdString();
    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("32"), QStringLiteral("33")}));
    // Left once: the close-down finds the agent out of the pause already.
    EXPECT_EQ(AgentStates().count(sLeft), 1) << AgentStates().join(' ').toStdString();
}

// Whether sipp's message trace in its folder holds the text.
bool SippTraced(const SippPeer &platform, const QString &sText)
{
    const QDir folder(platform.folder());
    for (const QString &sFile : folder.entryList({QStringLiteral("*messages.log")})) {
        QFile log(folder.filePath(sFile));
        if (log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(sText))
            return true;
    }
    return false;
}

// The end of the day comes while a server pause waits for its count read,
// which another session holds: the program takes the pause once the read is
// let go, then its close-down ends the pause and records the logout, and the
// program ends cleanly. The end that came meanwhile is neither lost nor run
// inside the pause.
class DayEndWhileAPauseWaitsTest : public ServerCommandsTest
{
protected:
    // The PBX sends the commands, the first a pause; once its count read is held, whileHeld runs.
    void PauseHeldThen(const QStringList &vCommands, const std::function<void(const SippPeer &)> &whileHeld,
                       const QString &sLogoutType)
    {
        using namespace std::chrono_literals;
        Start();
        sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 90000).section(QLatin1Char(' '), 1);
        ASSERT_FALSE(sSipPort.isEmpty()) << program.Story().toStdString();
        ASSERT_FALSE(program.WaitForLine(QStringLiteral("STEP ready"), 10000).isEmpty()) << program.Story().toStdString();
        // Out of the login pause first: a pause is not taken from another.
        Send({QStringLiteral("AgentUnPauseDefault;40;2491;;")}, "127.0.0.1", "127.0.0.1");
        ASSERT_FALSE(program.WaitForLine(QStringLiteral("STATE pause=1:"), 20000).isEmpty())
            << program.Story().toStdString();

        TableHold hold(Settings(), QStringLiteral("tovi_rept_work_colaborador_pausa_consolidado_hist"), 60s);
        ASSERT_TRUE(hold.Held());
        SippPeer platform;
        StartSending(platform, vCommands, "127.0.0.1", "127.0.0.1");
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 30000)) << program.Story().toStdString();

        whileHeld(platform);
        hold.Release();
        EXPECT_TRUE(platform.finish(30000)) << platform.errors().toStdString();

        ASSERT_FALSE(program.WaitForLine(QStringLiteral("ENDED"), 60000).isEmpty()) << program.Story().toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("ENDED 0"))) << program.Story().toStdString();
        EXPECT_TRUE(AgentStates().contains(QStringLiteral("3:1"))) << AgentStates().join(' ').toStdString();
        // Into the coffee break, out of it at the close-down, then the logout.
        const QString sStates = StatesWithLogoutType();
        EXPECT_TRUE(sStates.endsWith(QStringLiteral("3:,4:1,2:") + sLogoutType)) << sStates.toStdString();
    }
};

TEST_F(DayEndWhileAPauseWaitsTest, TheSessionsEndSignal)
{
    PauseHeldThen({QStringLiteral("AgentPauseDefault;41;2491;KytVar: PauseID: 1;")},
                  [this](const SippPeer &) { SignalIfRunning(program.driver, SIGTERM); }, QStringLiteral("5"));
    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("40"), QStringLiteral("41")}));
}

TEST_F(DayEndWhileAPauseWaitsTest, TheServersLogout)
{
    PauseHeldThen({QStringLiteral("AgentPauseDefault;41;2491;KytVar: PauseID: 1;"),
                   QStringLiteral("AgentLogout;42;2491;KytVar: Active: True;")},
                  [](const SippPeer &platform) {
                      // The logout reaches the agent's port while the pause holds the program.
                      QElapsedTimer waited;
                      waited.start();
                      while (!SippTraced(platform, QStringLiteral("AgentLogout")) && waited.elapsed() < 10000)
                          QTest::qWait(20);
                      EXPECT_TRUE(SippTraced(platform, QStringLiteral("AgentLogout")));
                  },
                  QStringLiteral("3"));
    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("42")}));
}

// A stored classification's arguments by position.
enum { Telefone = 10, AutoAct = 12, AutoTipo = 13, Classif = 21, SubClassif = 22, Obs = 23 };

// The server ends the agent's call and classifies it with what the agent
// chose on the panel; hands the next call to the secure-payment IVR from the
// first pause of its list that takes transfers and can be entered; and
// places a call out.
TEST_F(ServerCommandsTest, TheCommandsOnACallActOnTheAgentsRealCalls)
{
    AddTheIVRsPauses();
    program.SetEnvironment(QStringLiteral("KYT_SERVER_COMMANDS_SCRIPT"), QStringLiteral("call"));
    Start();
    const auto reach = [this](std::initializer_list<const char *> vSteps) {
        for (const char *sStep : vSteps)
            if (!program.WaitForStep(sStep, 40000))
                return QString::fromLatin1(sStep);
        return QString();
    };
    ASSERT_EQ(reach({"login-window", "registered", "available", "ringing", "in-call"}), QString())
        << program.Story().toStdString();
    sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 10000).section(QLatin1Char(' '), 1);
    ASSERT_FALSE(sSipPort.isEmpty()) << program.Story().toStdString();

    Send({QStringLiteral("CallHangup;21;2491;KytVar: DisconnectedBy: 1;")}, "127.0.0.1", "127.0.0.1");
    ASSERT_EQ(reach({"hung-up", "filled"}), QString()) << program.Story().toStdString();
    Send({QStringLiteral("CallClassification;22;2491;;")}, "127.0.0.1", "127.0.0.1");
    ASSERT_EQ(reach({"classified", "pci-ringing", "pci-in-call"}), QString()) << program.Story().toStdString();
    Send({QStringLiteral("PCI_SERVER;23;4000;KytVar: GenericID: 7;KytVar: PauseID: 11*12*15;KytVar: ClassID: 52;"
                         "KytVar: ClassSubID: 53;KytVar: ClassObs: Pago no cartao")},
         "127.0.0.1", "127.0.0.1");
    ASSERT_EQ(reach({"pci-transferred", "pbx"}), QString()) << program.Story().toStdString();
    sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 10000).section(QLatin1Char(' '), 1);
    Send({QStringLiteral("AgentDial;24;1123456789;KytVar: COD: 123;")}, "127.0.0.1", "127.0.0.1");
    ASSERT_EQ(reach({"dialled", "dial-ended"}), QString()) << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // Pause control told the agent why pause 12 could not be entered.
    const QStringList vBoxes = printed.filter(QStringLiteral("BOX"));
    EXPECT_EQ(vBoxes.size(), 1) << story;
    EXPECT_TRUE(vBoxes.value(0).contains(QStringLiteral("Ginástica"))) << story;
    EXPECT_EQ(Acknowledgements(), QStringList({"21", "22", "23", "24"})) << story;
    // The server ended the first call as the agent (BY_AGENT), into the wrap-up.
    EXPECT_EQ(program.Facts(QStringLiteral("ended-by")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList(2, QStringLiteral("ok"))) << story;
    // Pauses 11 and 12 were passed over; the call went to the IVR from pause 15.
    EXPECT_EQ(ProgramLogLinesWith(QStringLiteral("6040 - ")).filter(QStringLiteral("Pausa: 11")).size(), 1) << story;
    EXPECT_EQ(ProgramLogLinesWith(QStringLiteral("6039 - ")).filter(QStringLiteral("Pausa: 12")).size(), 1) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pci-pause")).value(0).section(u':', 1), QStringLiteral("15")) << story;
    // The customer was referred to the IVR's transfer code, with the server's generic id.
    const QString sReferTo = program.Facts(QStringLiteral("pci-refer")).value(0);
    EXPECT_TRUE(sReferTo.startsWith(QStringLiteral("817*000*2491*4000*"))) << story;
    EXPECT_EQ(sReferTo.section(u'*', 7, 7), QStringLiteral("7")) << story;
    // The PBX was asked for the number the server gave, answered, and the agent hung up.
    EXPECT_TRUE(program.Facts(QStringLiteral("dial")).value(0).endsWith(QStringLiteral("*1123456789"))) << story;

    // The first call classified by the server (type 3) with the panel's
    // choices; the second with the server's values once the IVR took it
    // (type 4); the call out at once, as every call out is.
    const QStringList vStored = ClassificationRows::Picked(
        QueryValue(ClassificationRows::Query(sFirstCall)), {Telefone, AutoAct, AutoTipo, Classif, SubClassif, Obs});
    EXPECT_EQ(vStored.join(u'\n').toStdString(), "1133335555|True|3|52|53|Classificada pelo servidor.\n"
                                                   "1133335555|True|4|52|53|Pago no cartao\n"
                                                   "1123456789|True|1|0|0|")
        << story;
}

// The server pauses the agent during a call, and the pause's count waits on
// its table, which another session holds, when the secure-payment transfer
// for the same pause comes: once the table is let go the pause is taken, then
// the call goes to the IVR, each once.
TEST_F(ServerCommandsTest, ASecurePaymentTransferDuringAPauseChangeFollowsIt)
{
    using namespace std::chrono_literals;
    AddTheIVRsPauses();
    ASSERT_NO_FATAL_FAILURE(StartInACall("pci"));

    TableHold hold(Settings(), QStringLiteral("tovi_rept_work_colaborador_pausa_consolidado_hist"), 60s);
    ASSERT_TRUE(hold.Held());
    SippPeer platform;
    StartSending(platform,
                 {QStringLiteral("AgentPauseDefault;61;2491;KytVar: PauseID: 15;"),
                  QStringLiteral("PCI_SERVER;62;4000;KytVar: GenericID: 7;KytVar: PauseID: 15;KytVar: ClassID: 52;"
                                 "KytVar: ClassSubID: 53;KytVar: ClassObs: Pago no cartao")},
                 "127.0.0.1", "127.0.0.1");
    ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 30000)) << program.Story().toStdString();
    // The transfer reaches the agent's port while the pause's count waits.
    ASSERT_TRUE(QTest::qWaitFor([&platform] { return SippTraced(platform, QStringLiteral("PCI_SERVER")); }, 10000))
        << program.Story().toStdString();
    hold.Release();
    EXPECT_TRUE(platform.finish(30000)) << platform.errors().toStdString();

    ASSERT_TRUE(program.WaitForStep("pci-transferred", 40000)) << program.Story().toStdString();
    // The pause scheduled during the call starts once the IVR has it.
    QElapsedTimer started;
    started.start();
    while (!AgentStates().contains(QStringLiteral("3:15")) && started.elapsed() < 30000)
        QTest::qWait(100);
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("61"), QStringLiteral("62")})) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("pci-refer")).value(0).startsWith(QStringLiteral("817*000*2491*4000*")))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pci-pause")).value(0).section(u':', 1), QStringLiteral("15")) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList{QStringLiteral("ok")}) << story;
    // Scheduled during the call (after the login pause), then taken.
    EXPECT_TRUE(AgentStates().join(u',').contains(QStringLiteral("11:10000,3:15"))) << AgentStates().join(' ').toStdString();
    EXPECT_EQ(AgentStates().count(QStringLiteral("3:15")), 1) << AgentStates().join(' ').toStdString();
    const QStringList vStored =
        ClassificationRows::Picked(QueryValue(ClassificationRows::Query(sFirstCall)), {AutoTipo, Classif, SubClassif, Obs});
    EXPECT_EQ(vStored, QStringList{QStringLiteral("4|52|53|Pago no cartao")}) << story;
    EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("6037")).isEmpty()) << story;
    EXPECT_TRUE(printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
}

// The classification the agent finished, or the wrap-up's time-out stored,
// waits on its table, which another session holds, while the server's
// command comes; once the table is let go the command acts, once, after the
// classification.
class CommandWhileTheClassificationWaitsTest : public ServerCommandsTest
{
protected:
    // In sScript ("wrap-up": Finalizar; "timed-out": the wrap-up runs out) the classification is stored
    // while its table is held; sBeforeTheHold, if any, is sent and acted on in the wrap-up first.
    void HoldTheClassification(const char *sScript, const QString &sBeforeTheHold)
    {
        using namespace std::chrono_literals;
        const QString sFinish = scratch.filePath(QStringLiteral("finish"));
        program.SetEnvironment(QStringLiteral("KYT_SERVER_COMMANDS_FINISH"), sFinish);
        ASSERT_NO_FATAL_FAILURE(StartInACall(sScript));
        Send({QStringLiteral("CallHangup;51;2491;KytVar: DisconnectedBy: 1;")}, "127.0.0.1", "127.0.0.1");
        for (const char *sStep : {"hung-up", "filled"})
            ASSERT_TRUE(program.WaitForStep(sStep, 40000)) << sStep << "\n" << program.Story().toStdString();
        if (!sBeforeTheHold.isEmpty()) {
            Send({sBeforeTheHold}, "127.0.0.1", "127.0.0.1");
            const QString sId = sBeforeTheHold.section(u';', 1, 1);
            QElapsedTimer waited;
            waited.start();
            while (!Acknowledgements().contains(sId) && waited.elapsed() < 30000)
                QTest::qWait(50);
            ASSERT_TRUE(Acknowledgements().contains(sId)) << program.Story().toStdString();
        }

        hold = std::make_unique<TableHold>(Settings(), QStringLiteral("tovi_core_contatos_hist"), 60s);
        ASSERT_TRUE(hold->Held());
        QFile finish(sFinish);
        ASSERT_TRUE(finish.open(QIODevice::WriteOnly));
        finish.close();
        ASSERT_TRUE(program.WaitForStep("finished", 30000)) << program.Story().toStdString();
        QElapsedTimer waited;
        waited.start();
        while (QueryValue(Waiting()).toInt() == 0 && waited.elapsed() < 30000)
            QTest::qWait(50);
        ASSERT_GT(QueryValue(Waiting()).toInt(), 0)
            << QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(STATE, ':', LEFT(INFO, 200)) SEPARATOR '\n') FROM "
                                         "information_schema.PROCESSLIST WHERE INFO IS NOT NULL")).toStdString()
            << program.Story().toStdString();
    }

    // sCommand sent while the classification waits; sMeanwhile, if any, is the program's log line
    // of what it does meanwhile. The table is let go once held past a row's usual time.
    void SendThenRelease(const QString &sCommand, const QString &sMeanwhile)
    {
        if (!sCommand.isEmpty())
            Send({sCommand}, "127.0.0.1", "127.0.0.1");
        QElapsedTimer waited;
        waited.start();
        while (!sMeanwhile.isEmpty() && ProgramLogLinesWith(sMeanwhile).isEmpty() && waited.elapsed() < 30000)
            QTest::qWait(50);
        ASSERT_TRUE(sMeanwhile.isEmpty() || !ProgramLogLinesWith(sMeanwhile).isEmpty()) << program.Story().toStdString();
        const QString sHeldLong = Waiting() + QStringLiteral(" AND TIME >= 3");
        waited.restart();
        while (QueryValue(sHeldLong).toInt() == 0 && waited.elapsed() < 30000)
            QTest::qWait(100);
        ASSERT_GT(QueryValue(sHeldLong).toInt(), 0) << program.Story().toStdString();
        hold->Release();
    }

    QString Waiting() const
    {
        return QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = '%1' AND INFO LIKE "
                              "'%contatos_hist%' AND STATE LIKE 'Waiting%'")
            .arg(DatabaseName());
    }

    // The agent in the pause once the classification was stored before it, each once, with no error.
    void ExpectPausedAfterTheClassification(const QString &sPause)
    {
        EXPECT_TRUE(program.WaitForStep("paused", 30000)) << program.Story().toStdString();
        SignalIfRunning(program.driver, SIGTERM);
        ASSERT_TRUE(program.driver.waitForFinished(25000));
        const std::string story = program.Story().toStdString();
        EXPECT_EQ(program.Facts(QStringLiteral("pause")), QStringList{sPause}) << story;
        EXPECT_EQ(AgentStates().count(QStringLiteral("3:") + sPause), 1) << AgentStates().join(' ').toStdString();
        EXPECT_TRUE(ClassificationAndStates().contains(QStringLiteral("classified,3")))
            << ClassificationAndStates().toStdString();
        ExpectStoredOnceWithoutAnError();
    }

    QTemporaryDir scratch;
    std::unique_ptr<TableHold> hold;

    // The classification and the agent's state rows since the test began, in the order stored:
    // "classified" or the state's action.
    QString ClassificationAndStates() const
    {
        return QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(IF(proc_name = 'spAgentStateMachine', SUBSTRING_INDEX(SUBSTRING_INDEX("
                           "arguments, '|', 2), '|', -1), 'classified') ORDER BY id) FROM tovi_kytagent_dev_call_log "
                           "WHERE id > %1 AND arguments LIKE '4901|%' AND proc_name IN ('spAgentStateMachine', "
                           "'spCoreFoneClassificacao_v9')")
                .arg(sFirstCall));
    }

    void ExpectStoredOnceWithoutAnError()
    {
        const std::string story = program.Story().toStdString();
        EXPECT_EQ(QueryValue(ClassificationRows::Query(sFirstCall)).split(u'\n', Qt::SkipEmptyParts).size(), 1) << story;
        EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("3014")).isEmpty()) << story;
        EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("still being written")).isEmpty()) << story;
        EXPECT_TRUE(printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    }
};

// The server's pause: its own state row waits behind the classification
// instead of being refused, and the pause starts.
TEST_F(CommandWhileTheClassificationWaitsTest, AServerPauseWaitsBehindTheStateRowsStillBeingWrittenAndStarts)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheClassification("wrap-up", QString()));
    ASSERT_NO_FATAL_FAILURE(SendThenRelease(QStringLiteral("AgentPauseDefault;53;2491;KytVar: PauseID: 1;"),
                                            QStringLiteral("TValidate.VerificaPausaQuantidade: Success returned.")));
    ExpectPausedAfterTheClassification(QStringLiteral("1"));
    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("51"), QStringLiteral("53")}));
}

// The server's logout: the classification is stored, then the logout row,
// and the program ends.
TEST_F(CommandWhileTheClassificationWaitsTest, TheServersLogoutRecordsTheClassificationThenTheLogout)
{
    ASSERT_NO_FATAL_FAILURE(HoldTheClassification("wrap-up", QString()));
    ASSERT_NO_FATAL_FAILURE(SendThenRelease(QStringLiteral("AgentLogout;54;2491;KytVar: Active: True;"), QString()));
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("ENDED"), 60000).isEmpty()) << program.Story().toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("ENDED 0"))) << program.Story().toStdString();

    const QString sOrder = ClassificationAndStates();
    EXPECT_TRUE(sOrder.endsWith(QStringLiteral("classified,2"))) << sOrder.toStdString();
    EXPECT_EQ(sOrder.count(QStringLiteral("classified")), 1) << sOrder.toStdString();
    EXPECT_TRUE(StatesWithLogoutType().endsWith(QStringLiteral("2:3"))) << StatesWithLogoutType().toStdString();
    EXPECT_EQ(Acknowledgements(), (QStringList{QStringLiteral("51"), QStringLiteral("54")}));
    ExpectStoredOnceWithoutAnError();
}

// The wrap-up runs out while the server's Discagem pause waits for it: the
// time-out's classification waits on its table, then the pause starts, each
// stored once, with no error shown for the wait.
TEST_F(CommandWhileTheClassificationWaitsTest, TheWrapUpsTimeOutStoresTheClassificationThenTheScheduledPause)
{
    ASSERT_NO_FATAL_FAILURE(
        HoldTheClassification("timed-out", QStringLiteral("AgentPauseDefault;55;2491;KytVar: PauseID: 4;")));
    ASSERT_NO_FATAL_FAILURE(SendThenRelease(QString(), QString()));
    ExpectPausedAfterTheClassification(QStringLiteral("4"));
    EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("0033")).isEmpty()) << program.Story().toStdString();
}

// The development platform's commands say what the program did: a call it
// declined and why, and a server command it took (its own answer, not only
// the SIP stack's 200) or never took.
TEST_F(ServerCommandsTest, TheDevPlatformsCommandsSayWhatTheProgramDid)
{
    Start();
    sSipPort = program.WaitForLine(QStringLiteral("SIPPORT "), 90000).section(QLatin1Char(' '), 1);
    ASSERT_FALSE(sSipPort.isEmpty()) << program.Story().toStdString();
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("STEP ready"), 10000).isEmpty()) << program.Story().toStdString();

    const auto platform = [this](const QStringList &vArguments) {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYT_BUILD_DIR"), QStringLiteral(KYT_BUILD_FOLDER));
        environment.insert(QStringLiteral("KYT_AGENT_ADDRESS"), QStringLiteral("2491@127.0.0.1:") + sSipPort);
        command.setProcessEnvironment(environment);
        command.setProcessChannelMode(QProcess::MergedChannels);
        command.start(QStringLiteral(KYT_DEV_PLATFORM), vArguments);
        // A refused command waits out its own 10-second answer time after the
        // SIP exchange; on a loaded machine the whole may take far longer.
        const bool bFinished = command.waitForFinished(120000);
        EXPECT_TRUE(bFinished) << vArguments.join(u' ').toStdString();
        return std::make_pair(bFinished ? command.exitCode() : -1, QString::fromUtf8(command.readAll()));
    };
    // The agent is still in the login pause: the call is declined, and the command says why.
    const auto [nCalled, sCalled] = platform({QStringLiteral("call")});
    EXPECT_EQ(nCalled, 1) << sCalled.toStdString();
    EXPECT_TRUE(sCalled.contains(QStringLiteral("The agent declined the call (603 Decline): the program takes no call "
                                                "while the agent is in a pause")))
        << sCalled.toStdString();

    const auto [nTaken, sTaken] =
        platform({QStringLiteral("command"), QStringLiteral("QueueTime"), QStringLiteral("Time: 42")});
    EXPECT_EQ(nTaken, 0) << sTaken.toStdString();
    EXPECT_TRUE(sTaken.contains(QStringLiteral("The agent took the command (its answer: 200)."))) << sTaken.toStdString();
    // A command the program does not know is answered by its SIP stack but never taken.
    const auto [nRefused, sRefused] =
        platform({QStringLiteral("command"), QStringLiteral("QueueTimes"), QStringLiteral("Time: 43")});
    EXPECT_EQ(nRefused, 1) << sRefused.toStdString();
    EXPECT_TRUE(sRefused.contains(QStringLiteral("the agent did not take QueueTimes"))) << sRefused.toStdString();

    SignalIfRunning(program.driver, SIGTERM);
    EXPECT_TRUE(program.driver.waitForFinished(25000));
}

// The development caller hands its call's ids over in the PBX's order, the
// history id third and the control id fifth, so the program pops the demo
// customer's page and stores the classification on the call's own history row.
TEST_F(ServerCommandsTest, TheDevPlatformsCallCarriesItsHistoryAndControlIdsInThePBXsOrder)
{
    // The call's two rows get different ids, or their order could not show.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_hist (datahora, telefone) VALUES (NOW(), 'id-order')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE telefone = 'id-order'"));
    SippPeer agent;
    ASSERT_TRUE(agent.start(QStringLiteral("reject.xml"), {}, 1, {QStringLiteral("status"), QStringLiteral("603")}));
    QProcess call;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KYT_BUILD_DIR"), QStringLiteral(KYT_BUILD_FOLDER));
    environment.insert(QStringLiteral("KYT_AGENT_ADDRESS"), QStringLiteral("2491@") + agent.address());
    call.setProcessEnvironment(environment);
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start(QStringLiteral(KYT_DEV_PLATFORM), {QStringLiteral("call")});
    ASSERT_TRUE(call.waitForFinished(120000));
    const QString sSaid = QString::fromUtf8(call.readAll());
    const QRegularExpressionMatch ids =
        QRegularExpression(QStringLiteral("\\(control (\\d+), history (\\d+)\\)")).match(sSaid);
    ASSERT_TRUE(ids.hasMatch()) << sSaid.toStdString();
    ASSERT_NE(ids.captured(1), ids.captured(2));
    ASSERT_TRUE(agent.finish(30000)) << agent.errors().toStdString();
    const QString sDisplayName = QStringLiteral("From: \"TEL#DDR#%1#1#%2####\"").arg(ids.captured(2), ids.captured(1));
    EXPECT_TRUE(agent.errors().contains(sDisplayName)) << sDisplayName.toStdString() << "\n" << agent.errors().toStdString();
}

// The demo PBX configured by its name: its call rings through the PBX check,
// its command acts, and the same command from another address is refused.
TEST_F(ServerCommandsTest, APBXNamedByItsHostIsHeardAndAForgedSenderIsNot)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET ipaddress = REPLACE(ipaddress, '127.0.0.1', "
                                   "'localhost'), remoteaddress = REPLACE(remoteaddress, '127.0.0.1', 'localhost') "
                                   "WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET ipaddress = REPLACE(ipaddress, 'localhost', "
                                   "'127.0.0.1'), remoteaddress = REPLACE(remoteaddress, 'localhost', '127.0.0.1') "
                                   "WHERE id = 1"));
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_sip_avoidinvalidrequest_act = 'Y' WHERE id = 4901"),
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_sip_avoidinvalidrequest_act = 'N' WHERE id = 4901"));
    ASSERT_TRUE(QueryValue(QStringLiteral("SELECT ipaddress FROM tovi_sist_servidor_sip_conf WHERE id = 1"))
                    .startsWith(QStringLiteral("localhost:")));
    ASSERT_NO_FATAL_FAILURE(StartInACall("call"));

    Send({QStringLiteral("CallHangup;31;2491;KytVar: DisconnectedBy: 1;")}, "127.0.0.2", "127.0.0.2");
    Send({QStringLiteral("CallHangup;32;2491;KytVar: DisconnectedBy: 1;")}, "127.0.0.1", "127.0.0.1");
    ASSERT_TRUE(program.WaitForStep("hung-up", 40000)) << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    program.driver.waitForFinished(25000);

    EXPECT_EQ(Acknowledgements(), QStringList{QStringLiteral("32")}) << program.Story().toStdString();
    EXPECT_EQ(ProgramLogLinesWith(QStringLiteral("Avoid a NOTIFY from (127.0.0.2), this is not my SIP Server")).size(), 1);
    EXPECT_TRUE(ProgramLogLinesWith(QStringLiteral("does not resolve")).isEmpty());
}

} // namespace
