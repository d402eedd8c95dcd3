/*
 * Runs the start of an agent's working day with a recorder in place of the window and the modules,
 * then checks the recorder's calls, the database calls, the log and the global records. The
 * fixture fills those globals and installs the recorder before each of its tests; a test changes
 * what it needs, calls StartWorkingDay and compares. RecordingParts writes into the fixture's
 * list, so TearDown removes it before the list goes. The last two tests need no fixture: they give
 * WorkingDayPlan a local configuration and check the module list, first module and timer periods
 * that come out.
 */
#include "AgentDayFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "login/login/LoginSeams.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "login/workingday/WorkingDayPlan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Records what the start of the working day asks of the window and the modules.
class RecordingParts : public WorkingDayParts
{
public:
    // The list belongs to the caller and must outlive this object; tSipHost is the answer
    // CreateSipHost will give, which decides the path StartWorkingDay takes.
    explicit RecordingParts(QStringList &calls, TSipHostStart tSipHost) : heard(calls), tHost(tSipHost)
    {
        timer.setSingleShot(true);
        // The step is written down only when the event loop delivers the timeout. With the timer
        // as context object, the connection ends with it, so the captured this is not used
        // afterwards.
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { heard << QStringLiteral("TimerStep"); });
    }

    void EnableModuleControls(const TModuleControls &) override { heard << QStringLiteral("EnableModuleControls"); }
    // A timer due at once, as the main window's are once started.
    void StartTimers() override
    {
        heard << QStringLiteral("StartTimers");
        // Zero milliseconds still waits for the event loop: start() returns first, so a TimerStep
        // in the list proves that something processed events.
        timer.start(0);
    }
    int AddPauseItem(const QString &sText) override
    {
        heard << QStringLiteral("AddPauseItem ") + sText;
        return 3;
    }
    void ShowMainWindow() override { heard << QStringLiteral("ShowMainWindow"); }
    void SetStatusBar(const QStringList &vPanels) override { heard << QStringLiteral("SetStatusBar ") + vPanels.join('|'); }
    void OpenModule(TFirstModule tModule) override
    {
        heard << QStringLiteral("OpenModule %1").arg(static_cast<int>(tModule));
    }
    TSipHostStart CreateSipHost() override
    {
        heard << QStringLiteral("CreateSipHost");
        return tHost;
    }
    bool VerifySIPConf() override
    {
        heard << QStringLiteral("VerifySIPConf");
        return true;
    }
    bool StartChat() override
    {
        heard << QStringLiteral("StartChat");
        return true;
    }

private:
    QStringList &heard;
    TSipHostStart tHost;
    QTimer timer;
};

// Gives each test the same agent, queues and folder, and lets it choose the outcome of the SIP
// host through Install.
class StartWorkingDayTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        // The demo agent agente1, with telephony and chat, in the two demo queues.
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        MyLoginConf.bFoneAct = true;
        MyLoginConf.bChatAct = true;
        MyLoginConf.tSYSData = QDate(2026, 12, 14);
        // StartWorkingDay appends the agent's code to this global, here "2/", so the old value is
        // kept for TearDown and the test gets a home folder of its own.
        sHomeBefore = MyAppInfo.sUserHomePath;
        MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
        SetProgramEndRequest([this] { ++nProgramEndRequests; });
        // Columns 0 FilaCod ... 5 FilaFoneAtendAct, 6 FilaFoneTransfAct, 7 FilaPrioridade.
        MyFilaChamadasReceptivas.nTotalFila = 2;
        // Stored by column, then by queue: vFila[5] is {"Y", "N"}, so the first queue may be
        // answered and the second not, and vFila[7] gives them the priorities "3" and "abc".
        MyFilaChamadasReceptivas.vFila = {{"1", "2"}, {"Fila Vendas", "Fila Suporte"}, {"", ""}, {"", ""}, {"", ""},
                                          {"Y", "N"}, {"Y", "Y"}, {"3", "abc"}};
        Install(TSipHostStart::NotBuilt);
    }

    void TearDown() override
    {
        // The recorder refers to calls and the end request captures this, so both are dropped
        // while the fixture still exists.
        SetWorkingDayParts(nullptr);
        SetProgramEndRequest(nullptr);
        MyAppInfo.sUserHomePath = sHomeBefore;
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{};
        AgentDayFixture::TearDown();
    }

    void Install(TSipHostStart tHost) { SetWorkingDayParts(std::make_unique<RecordingParts>(calls, tHost)); }

    QStringList calls;
    QString sHomeBefore;
    int nProgramEndRequests = 0;
};

TEST_F(StartWorkingDayTest, JoinsEveryQueuePausedInTheLoginPauseAndOpensTheFirstModule)
{
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));

    const QList<QStringList> members = CallsOf(QStringLiteral("spAgentFoneQueueMemberInsert"));
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0], QStringList({"SIP/2", "1", "SIP/2", "SIP/2", "3", "1", "1", "10001", "0", "0", "Y"}));
    // A penalty that is no number counts 0; a queue the agent may not answer is joined inactive.
    EXPECT_EQ(members[1], QStringList({"SIP/2", "2", "SIP/2", "SIP/2", "0", "1", "1", "10001", "0", "0", "N"}));

    // The login record: action 1, a local host, the agent's modules.
    const QList<QStringList> states = CallsOf(QStringLiteral("spAgentStateMachine"));
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states[0].mid(0, 3), QStringList({"2", "1", "AGENTE"}));
    EXPECT_EQ(states[0].mid(7, 3), QStringList({"L", "1,2", ""}));

    EXPECT_EQ(MyAppInfo.sUserHomePath, folder->Path() + QStringLiteral("/home/2/"));
    EXPECT_EQ(MyAppInfo.sAppType, QStringLiteral("AGENTE"));
    // No SIP host in this build: nothing claims a registration.
    EXPECT_FALSE(calls.contains(QStringLiteral("VerifySIPConf")));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("No SIP host in this build")).isEmpty());
    // This test writes no sample custom file, so the start logs 0028 and still succeeds.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("0028 - Arquivo custom")).isEmpty());
    EXPECT_TRUE(calls.contains(QStringLiteral("StartChat")));
    const QString sStatus = calls.filter(QStringLiteral("SetStatusBar")).value(0);
    EXPECT_TRUE(sStatus.startsWith(QStringLiteral("SetStatusBar Versão: "))) << sStatus.toStdString();
    EXPECT_TRUE(sStatus.endsWith(QStringLiteral("|Log: Desabilitado|S2V: Desabilitado|SN: 0"))) << sStatus.toStdString();
    EXPECT_EQ(calls.last(), QStringLiteral("OpenModule 0"));
    EXPECT_LT(calls.indexOf(QStringLiteral("StartTimers")), calls.indexOf(QStringLiteral("ShowMainWindow")));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Success on Login.")).isEmpty());
}

// The login's steps after the timers start, and its last second, show their
// progress on the login window and run nothing else of the program: a timer
// the working day started fires only once the login has ended.
TEST_F(StartWorkingDayTest, TheLoginsLastStepsRunNoTimerOfTheWorkingDay)
{
    QWidget login;
    auto *bar = new QProgressBar(&login);
    // StartWorkingDay is not handed the window or the bar; the value above 0 checked below shows
    // that it found this one.
    bar->setObjectName(QStringLiteral("pgbLoginProcess"));
    (new QPlainTextEdit(&login))->setObjectName(QStringLiteral("memLoginProcess"));
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
    // The timer from StartTimers is due at once, so an ordinary run of the event loop during the
    // login's last second would leave a TimerStep in the list.
    EXPECT_GE(elapsed.elapsed(), 1000);
    EXPECT_TRUE(calls.contains(QStringLiteral("StartTimers")));
    EXPECT_FALSE(calls.contains(QStringLiteral("TimerStep"))) << calls.join(u',').toStdString();
    EXPECT_GT(bar->value(), 0);
    // Once the test itself runs the event loop the step does come, which proves the timer was
    // running and only held back.
    EXPECT_TRUE(QTest::qWaitFor([this] { return calls.contains(QStringLiteral("TimerStep")); }, 5000));
}

// The program folder's sample starts an agent's first day on the workstation;
// an agent's own file is never replaced by it.
TEST_F(StartWorkingDayTest, AFirstLoginGetsTheProgramFoldersSampleCustomFile)
{
    // Creates the folder too and is true only when every byte was accepted. The QFile closes at
    // the end of the lambda, so the text is flushed before the login reads it.
    auto write = [](const QString &sFile, const QByteArray &text) {
        QDir().mkpath(QFileInfo(sFile).absolutePath());
        QFile file(sFile);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    ASSERT_TRUE(write(MyAppInfo.sAppFilePath + QStringLiteral("Lib/Custom.ini"),
                      "[LASTCALLS]\r\nCALL_0=1133334444\r\n[LASTHISTORY]\r\nRNA=0\r\nLAST_UPDATED=-1\r\n"));
    const QString sAgentFile = folder->Path() + QStringLiteral("/home/2/Lib/Custom.ini");
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("0028 - ")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Success to Read Custom File.")).isEmpty());
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[0], QStringLiteral("1133334444"));
    // 0x0077 covers the group and other bits of QFile's permissions, so zero means that neither
    // has access to the file.
    EXPECT_EQ(QFile::permissions(sAgentFile) & 0x0077, 0);

    // A different number from the sample's: were the sample copied again, 1133334444 would come
    // back below.
    ASSERT_TRUE(write(sAgentFile, "[LASTCALLS]\r\nCALL_0=4830304040\r\n"));
    // The first start turned the path into /home/2/; without this the second would look for the
    // file in /home/2/2/.
    MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[0], QStringLiteral("4830304040"));
}

TEST_F(StartWorkingDayTest, TheLoginPauseIsSelectedWhenConfigured)
{
    MyLoginConf.bPausaLoginAct = true;
    MyLoginConf.bFoneAct = false;
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_REMOTE));
    EXPECT_TRUE(calls.contains(QStringLiteral("AddPauseItem Login")));
    // A remote host, and without telephony the module list begins with a comma.
    const QList<QStringList> states = CallsOf(QStringLiteral("spAgentStateMachine"));
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states[0][1], QStringLiteral("1"));
    EXPECT_EQ(states[0].mid(7, 2), QStringList({"R", ",2"}));
}

TEST_F(StartWorkingDayTest, ACreatedSipHostIsStartedWithTheConfiguredVolumesOnFreshLines)
{
    Install(TSipHostStart::Created);
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // What the configuration set before, and what a previous day left behind.
    tel.nMicVol = 6;
    tel.nRingVol = 8;
    tel.bBlindTransferEnabled = true;
    tel.tSIPState = STATE_INCALL;
    tel.vLinesOpen = {true, true};
    tel.nSIPStateRegisterToProxyCount = 1;
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
    EXPECT_LT(calls.indexOf(QStringLiteral("CreateSipHost")), calls.indexOf(QStringLiteral("VerifySIPConf")));
    // Volumes and the transfer switch survive the start; the call state, open lines and
    // registration count go back to their fresh values.
    EXPECT_EQ(tel.nMicVol, 6);
    EXPECT_EQ(tel.nRingVol, 8);
    EXPECT_TRUE(tel.bBlindTransferEnabled);
    EXPECT_EQ(tel.tSIPState, STATE_NONE);
    EXPECT_EQ(tel.vLinesOpen, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(tel.nSIPStateRegisterToProxyCount, 0);
}

// A second login in one run starts clean: nothing of the earlier day's call,
// transfer, customer or do-not-disturb switches is left.
TEST_F(StartWorkingDayTest, ASecondLoginStartsWithNoCallDoNotDisturbOrPauseWindowOfTheEarlierDay)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // Each leftover that is checked below differs from its expected value, so a field the start
    // does not clear fails its check.
    tel.bInDND = true;
    tel.bInManualDND = true;
    MyAppControl.MyChatInfo.bInDND = true;
    MyAppControl.MyChatInfo.bInManualDND = true;
    MyAppControl.MyPauseControl.bPauseBlockedModeWindow = true;
    tel.MyIncomingCallInfo.nRingCount = 4;
    tel.MyIncomingCallInfo.MyParams.nOperationType = 2;
    tel.MyOutgoingCallInfo.sSIPDialStatus = QStringLiteral("ANSWER");
    tel.MyOutgoingCallInfo.sCoreCtrlID = QStringLiteral("812");
    tel.MyOutgoingCallInfo.nQueue = 3;
    tel.tCallStartTime = 46000.5;
    tel.nCallDuration = 95;
    tel.bInHold = true;
    tel.bInRec = true;
    tel.tHoldTotalTime = 0.001;
    tel.MyTransferCallInfo.nLineNumber = 1;
    tel.MyTransferCallInfo.sTransferCod = QStringLiteral("9");
    tel.MyPCICallInfo.nClassID = 4;
    tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 2;
    tel.MyClickToCallLeadsInfo.nTotalLeads = 1;
    tel.MyTelephonyCustomerInfo.nTotal = 3;
    tel.MyTelephonyCustomerInfo.vInfo = {QStringLiteral("Maria"), QStringLiteral("123")};

    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));

    EXPECT_FALSE(tel.bInManualDND);
    EXPECT_FALSE(MyAppControl.MyChatInfo.bInDND);
    EXPECT_FALSE(MyAppControl.MyChatInfo.bInManualDND);
    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseBlockedModeWindow);
    EXPECT_EQ(tel.MyIncomingCallInfo.nRingCount, 0);
    // Cleared is not the same as zero here: operation type, line number and class id go to -1, the
    // transfer code and sCoreCtrlID to the text "0", and the dial status to UNKNOWN.
    EXPECT_EQ(tel.MyIncomingCallInfo.MyParams.nOperationType, -1);
    EXPECT_EQ(tel.MyOutgoingCallInfo.sSIPDialStatus, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.sCoreCtrlID, QStringLiteral("0"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.nQueue, 0);
    EXPECT_EQ(tel.tCallStartTime, 0);
    EXPECT_EQ(tel.nCallDuration, 0);
    EXPECT_FALSE(tel.bInHold);
    EXPECT_FALSE(tel.bInRec);
    EXPECT_EQ(tel.tHoldTotalTime, 0);
    EXPECT_EQ(tel.MyTransferCallInfo.nLineNumber, -1);
    EXPECT_EQ(tel.MyTransferCallInfo.sTransferCod, QStringLiteral("0"));
    EXPECT_EQ(tel.MyPCICallInfo.nClassID, -1);
    EXPECT_EQ(tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList, 0);
    EXPECT_EQ(tel.MyClickToCallLeadsInfo.nTotalLeads, 0);
    EXPECT_EQ(tel.MyTelephonyCustomerInfo.nTotal, 0);
    // The list is not emptied but becomes 125 empty strings, so the indexes 0 to 124 stay valid
    // after the two leftover values are gone.
    EXPECT_EQ(tel.MyTelephonyCustomerInfo.vInfo, QStringList(125));
    EXPECT_EQ(tel.sIdleType, QStringLiteral("O"));
}

// Failed differs from NotBuilt: NotBuilt lets the day start without a SIP host, while Failed ends
// it with a message and one request to end the program.
TEST_F(StartWorkingDayTest, AMissingSipLibraryShows0010AndEndsBeforeTheWindowIsShown)
{
    Install(TSipHostStart::Failed);
    EXPECT_FALSE(StartWorkingDay(PROXY_TYPE_LOCAL));
    ASSERT_FALSE(notifier->messages.isEmpty());
    EXPECT_TRUE(notifier->messages.last().sText.startsWith(QStringLiteral("0010 - Erro ao ler a biblioteca SIP.")));
    EXPECT_FALSE(calls.contains(QStringLiteral("ShowMainWindow")));
    EXPECT_EQ(nProgramEndRequests, 1);
}

TEST_F(StartWorkingDayTest, AnAgentCodeThatIsNotDigitsNeverBecomesAFolder)
{
    const QString sHome = MyAppInfo.sUserHomePath;
    // Besides paths, these include codes that could pass a loose check for a number: a 2 followed
    // by a null character, where a C string would end, Arabic-Indic digits, which QChar::isDigit
    // accepts, and a 2 after a space. Nineteen nines are plain digits but exceed the largest
    // signed 64-bit value, 9223372036854775807.
    const QString cases[] = {"../x", "/", "..", "", QStringLiteral("2") + QChar(u'\0') + QStringLiteral("/../x"),
                             "2/../../etc", QString(19, QLatin1Char('9')), QString(4000, QLatin1Char('.')),
                             QStringLiteral("\u0661\u0662"), " 2", "2\\..\\x", "%2e%2e"};
    for (const QString &sCode : cases) {
        SCOPED_TRACE(sCode.left(40).toStdString());
        MyLoginConf.sAgenteCod = sCode;
        calls.clear();
        EXPECT_FALSE(StartWorkingDay(PROXY_TYPE_LOCAL));
        // The refusal comes before the code is appended to the path and before any part is called.
        EXPECT_EQ(MyAppInfo.sUserHomePath, sHome);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(notifier->messages.last().sText.startsWith(QStringLiteral("0018 - ")));
    }
    EXPECT_TRUE(CallsOf(QStringLiteral("spAgentFoneQueueMemberInsert")).isEmpty());
    // "../x" added to /home/ would have led to this folder next to it.
    EXPECT_FALSE(QDir(folder->Path() + QStringLiteral("/x")).exists());
}

TEST(WorkingDayPlanTest, ModuleListBeginsWithACommaWithoutTelephony)
{
    struct Case {
        // Switches on the modules of the case in a fresh TLoginConf, so no case sees another's.
        std::function<void(TLoginConf &)> set;
        QString sList;
        TFirstModule tFirst;
    };
    // Module numbers rise and each but 1 brings its own comma, which gives ",2" for chat alone.
    // Switches and numbers do not match one to one: in the second case three switches give 1, 9,
    // 10 and 11.
    const Case cases[] = {
        {[](TLoginConf &c) { c.bChatAct = true; }, ",2", TFirstModule::Chat},
        {[](TLoginConf &c) { c.bFoneAct = c.bWfaqAct = c.bFoneExibirHistorico = true; }, "1,9,10,11",
         TFirstModule::Telephony},
        {[](TLoginConf &) {}, "", TFirstModule::SystemInfo},
        {[](TLoginConf &c) { c.bLeadsAct = c.bTicketsAct = true; }, ",6,8", TFirstModule::Leads},
        {[](TLoginConf &c) {
             c.bFoneAct = c.bChatAct = c.bMensageriaAct = c.bDatebookAct = c.bContactsAct = c.bLeadsAct =
                 c.bProposalsAct = c.bTicketsAct = c.bWfaqAct = c.bFoneExibirHistorico = true;
         },
         "1,2,3,4,5,6,7,8,9,10,11", TFirstModule::Telephony},
    };
    for (const Case &c : cases) {
        TLoginConf conf;
        c.set(conf);
        EXPECT_EQ(WorkingDayPlan::ModuleList(conf), c.sList);
        EXPECT_EQ(WorkingDayPlan::FirstModuleOf(conf), c.tFirst);
    }
}

TEST(WorkingDayPlanTest, RefreshPeriodsHaveTheirFloors)
{
    TLoginConf conf;
    conf.bDatebookAct = conf.bLeadsAct = conf.bContactsAct = true;
    // SetMainTimerPeriods writes this global as well as the timer, so the old value is kept and
    // put back at the end.
    const int nIntervalBefore = MyConfigInfo.nGetWSAgentInfoInterval;
    MyConfigInfo.nGetWSAgentInfoInterval = 20;
    conf.nAgendaAutoRefreshTime = 120;
    conf.nCRMLeadsAutoSLABlockTime = 90;
    WorkingDayPlan::SetMainTimerPeriods(conf);
    const TControlTimer &timer = MyMainTimer.MyControlTimer;
    EXPECT_EQ(timer.nGetWSInfoInterval, 30);
    EXPECT_EQ(MyConfigInfo.nGetWSAgentInfoInterval, 30);
    // 120 was asked for and lifted to the floor of 300, while the 90 for the leads is used as
    // given.
    EXPECT_EQ(timer.nDatebookAutoRefreshInterval, 300);
    EXPECT_EQ(timer.nContactsAutoRefreshInterval, 10);
    EXPECT_EQ(conf.nCRMContatosAutoRefreshTime, 180);
    EXPECT_EQ(timer.nLeadsAutoSLABlockInterval, 90);
    EXPECT_EQ(timer.nOfflineMessageAutoRefreshInterval, 60);

    // 600 lies above the floor and is kept, so the 300 before was a minimum and not a fixed
    // period.
    conf.nAgendaAutoRefreshTime = 600;
    WorkingDayPlan::SetMainTimerPeriods(conf);
    EXPECT_EQ(timer.nDatebookAutoRefreshInterval, 600);
    MyConfigInfo.nGetWSAgentInfoInterval = nIntervalBefore;
}

} // namespace
