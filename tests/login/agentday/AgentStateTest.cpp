/*
 * Checks the agent's state: when services count as busy, what do not disturb reaches, how state
 * rows are ordered, and how pauses and lock windows work together. Ask and Click drive the pause
 * control, Advance moves the time on, and the functions put into unlockWindow and expiredWindow
 * run where a lock window would be up. Two rules run through the pause tests: a pause or unpause
 * takes effect once its row is recorded, and rows of the line asked for earlier land before it.
 * Closing the database port shows what happens otherwise.
 */
#include "PauseFixture.h"

#include "core/db/RunQuerySQLThread.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "login/pause/PauseTimerDuties.h"
#include "platform/ui/look/IndexedImage.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <vector>

#include <functional>
#include <utility>
#include <vector>

namespace {

using AgentStateTest = PauseFixture;

TEST_F(AgentStateTest, ServicesCheckSeesCallsTransfersClassificationsAndChatsOnlyWithChatOn)
{
    struct Case {
        const char *name;
        TSIPState_OPT tSIPState;
        TTransferState_OPT tTransfer;
        bool bClassification;
        TChatState_OPT tChat;
        bool bChatClassification;
        bool bChatAct;
        bool bOnlyTelephony;
        bool bBusy;
    };
    // Registering and a chat that is merely requested do not count as busy, but a failed dial does
    // until it is cleared. A running chat counts if chat is on and the question is not limited to
    // telephony, which is why the same CHAT_STATE_INCHAT gives true once and false twice.
    const QList<Case> cases{
        {"idle", STATE_ONLINE, TRANSFER_NONE, false, CHAT_STATE_ONLINE, false, true, false, false},
        {"registering", STATE_REGISTERING, TRANSFER_NONE, false, CHAT_STATE_REQUESTED, false, true, false, false},
        {"in a call", STATE_INCALL, TRANSFER_NONE, false, CHAT_STATE_NONE, false, true, true, true},
        {"ringing", STATE_RINGING, TRANSFER_NONE, false, CHAT_STATE_NONE, false, false, false, true},
        {"failed dial not cleared", STATE_DIAL_BUSY, TRANSFER_NONE, false, CHAT_STATE_NONE, false, false, false, true},
        {"transfer", STATE_ONLINE, TRANSFER_DIALING, false, CHAT_STATE_NONE, false, false, false, true},
        {"call classification", STATE_ONLINE, TRANSFER_NONE, true, CHAT_STATE_NONE, false, false, false, true},
        {"chat with chat on", STATE_ONLINE, TRANSFER_NONE, false, CHAT_STATE_INCHAT, false, true, false, true},
        {"chat with chat off", STATE_ONLINE, TRANSFER_NONE, false, CHAT_STATE_INCHAT, false, false, false, false},
        {"chat, telephony only", STATE_ONLINE, TRANSFER_NONE, false, CHAT_STATE_INCHAT, false, true, true, false},
        {"chat classification", STATE_ONLINE, TRANSFER_NONE, false, CHAT_STATE_ONLINE, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The records are global, so they are emptied for each case; otherwise a call from one
        // case would make the next one busy.
        MyAppControl.MyTelephonyInfo = {};
        MyAppControl.MyChatInfo = {};
        MyAppControl.MyTelephonyInfo.tSIPState = c.tSIPState;
        MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tTransferState = c.tTransfer;
        MyAppControl.MyTelephonyInfo.bInCallAutoClassification = c.bClassification;
        // The last position decides nothing by its place: any busy one counts.
        TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[9];
        chat = TChatControl{};
        chat.tChatState = c.tChat;
        chat.bInChatClassification = c.bChatClassification;
        MyLoginConf.bChatAct = c.bChatAct;
        EXPECT_EQ(TValidate::CheckServicesRunning(c.bOnlyTelephony), c.bBusy);
    }
}

TEST_F(AgentStateTest, DoNotDisturbReachesEveryModuleAndStaysOnWhileTheProgramIsForcedToEnd)
{
    QStringList calls;
    TModuleHooks hooks;
    // The comma operator lets the hook note its name and still return true, since append itself
    // returns nothing.
    hooks.TelephonySetDoNotDisturb = [&] { return calls.append(QStringLiteral("telephony")), true; };
    hooks.ChatSetDoNotDisturb = [&](int nChatPos, bool bForce) {
        // A forced request would be noted as "chat3 forced" and break the comparison below, so the
        // test also pins down that bForce is false.
        return calls.append(QStringLiteral("chat") + QString::number(nChatPos) +
                            (bForce ? QStringLiteral(" forced") : QString())),
               true;
    };
    hooks.CancelRequestMoreLeads = [&](int nMotivo) { return calls.append(QStringLiteral("leads%1").arg(nMotivo)), true; };
    hooks.CancelRequestMoreOfflineMessages = [&] { return calls.append(QStringLiteral("offline")), true; };
    SetModuleHooks(std::move(hooks));
    // These three values are the conditions under which the requests for leads and offline
    // messages are expected to be cancelled.
    MyLoginConf.bLeadsAct = true;
    MyLoginConf.bMensageriaAct = true;
    MyAppControl.MyCRMInfo.MyLeads.nLastCountRequest = 1;

    EXPECT_TRUE(TValidate::SetDoNotDisturb(true));
    EXPECT_TRUE(MyAppControl.bInDND);
    QStringList expected{QStringLiteral("telephony")};
    for (int n = 0; n < 10; ++n)
        expected.append(QStringLiteral("chat") + QString::number(n));
    // The order matters as well: telephony, the ten chat positions 0 to 9, then the leads with
    // motive 8 and the offline messages, 13 calls in all.
    EXPECT_EQ(calls, (expected + QStringList{QStringLiteral("leads8"), QStringLiteral("offline")}));

    // A pause that allows outgoing calls keeps the pool requests.
    calls.clear();
    MyAppControl.MyPauseControl.bPauseCanDial = true;
    EXPECT_TRUE(TValidate::SetDoNotDisturb(true));
    EXPECT_EQ(calls, expected);

    MyAppInfo.bForceAppTerminate = true;
    // The call reports success although do not disturb stays on, so true does not mean that the
    // requested state was reached.
    EXPECT_TRUE(TValidate::SetDoNotDisturb(false));
    EXPECT_TRUE(MyAppControl.bInDND);
}

TEST_F(AgentStateTest, StateRecordCarriesTheAgentProgramAndMachineWithHostileTextsIntact)
{
    MyAppInfo.sAppType = QStringLiteral("KytAgent");
    MyMachineInfo.sIP_Address = QStringLiteral("10.0.0.5");
    MyMachineInfo.sMac_Address_Default = QStringLiteral("AA:BB");
    MyMachineInfo.sMainBoard_SerialNumber = QStringLiteral("SN'1");
    ASSERT_TRUE(TValidate::InsertAGEStatus(3, Hostile(1), QString(), QString(), QString(), QString()));
    const QList<QStringList> calls = CallsOf(QStringLiteral("spAgentStateMachine"));
    ASSERT_EQ(calls.size(), 1);
    // A reference into calls, which therefore has to outlive it.
    const QStringList &call = calls[0];
    EXPECT_EQ(call[0], org.sAgenteCod);
    EXPECT_EQ(call[1], QStringLiteral("3"));
    EXPECT_EQ(call[2], QStringLiteral("KytAgent"));
    // Positions 4 to 6 hold address, MAC and serial number. The argument at 3 is passed over and
    // not compared.
    EXPECT_EQ(call.mid(4, 3), (QStringList{QStringLiteral("10.0.0.5"), QStringLiteral("AA:BB"), QStringLiteral("SN'1")}));
    // The five texts of the state take positions 7 to 11, so the organisation begins at 12.
    EXPECT_EQ(call[7], Hostile(1));
    EXPECT_EQ(call.mid(12), (QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                         QStringLiteral("15"), QStringLiteral("11")}));
}

// The line's states and the call's events are written behind the handler that
// asked for them; a pause, a classification or a transfer's history row asked
// for afterwards still lands after every one of them.
TEST_F(AgentStateTest, RowsWrittenAfterTheLinesStatesLandAfterThem)
{
    constexpr int nStates = 20;
    const std::vector<std::pair<const char *, std::function<bool()>>> vAfter{
        {"spAgentStateMachine", [] { return TValidate::UpdateAgentStateMachine(AGENT_ACTION_PAUSE, "5", {}, {}); }},
        {"spCoreFoneClassificacao_v9", [] { return TValidate::GravaClassificacao(TCallClassification{}); }},
    };
    for (const auto &[sProcedure, write] : vAfter) {
        SCOPED_TRACE(sProcedure);
        // Rows still on their way from the previous turn must land before the mark is taken, or
        // they would count for this one.
        StopBackgroundWork();
        // A mark of its own for each turn, because the fixture's mark covers the whole test and
        // would mix in the rows of the turn before.
        const QString sFrom = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        for (int n = 0; n < nStates; ++n) {
            ASSERT_TRUE(TValidate::UpdateStateMachine(1, {}));
            ASSERT_TRUE(TValidate::InsertAgentHist(QStringLiteral("TEL_CALL"), {}, QStringLiteral("1"), QStringLiteral("2")));
        }
        ASSERT_TRUE(write());
        StopBackgroundWork();
        // The names come back joined by commas in id order, that is in the order in which the rows
        // landed.
        const QStringList vRows =
            QueryValue(QStringLiteral("SELECT GROUP_CONCAT(proc_name ORDER BY id) FROM tovi_kytagent_dev_call_log "
                                      "WHERE id > ") + sFrom)
                .split(u',');
        // Twenty rounds of two rows and the write afterwards make 41.
        ASSERT_EQ(vRows.size(), 2 * nStates + 1) << vRows.join(u' ').toStdString();
        EXPECT_EQ(vRows.last(), QString::fromLatin1(sProcedure)) << vRows.join(u' ').toStdString();
        // Round n fills positions 2n and 2n + 1. For n = 19 these are 38 and 39, which leaves 40
        // to the last write, so the two procedures must alternate without overtaking each other.
        for (int n = 0; n < nStates; ++n)
            EXPECT_EQ(vRows.mid(2 * n, 2), (QStringList{"spSipStateMachine_v3", "spLogAgentHistInsert"})) << n;
    }
}

// The refused pause's row used to be journaled: a replay recorded a pause the agent never took.
TEST_F(AgentStateTest, PauseTheServerDidNotRecordIsNotTakenNorJournaledAndTheAgentIsTold)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    // Not reported as done: a server command is not acknowledged for it.
    EXPECT_FALSE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    // None of the state may change before the row is recorded: the pause, its id, do not disturb,
    // caption and image all stay as they were.
    EXPECT_EQ(pause.tState, PAUSE_UNPAUSED);
    EXPECT_TRUE(pause.sPauseID.isEmpty());
    EXPECT_FALSE(MyAppControl.bInDND);
    EXPECT_EQ(Caption(), QStringLiteral("Kyt Agent"));
    EXPECT_EQ(PauseImage(), 6);
    // The control must be usable again, so that the agent can try once more.
    EXPECT_TRUE(cboPause->isEnabled());
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(notifier->trayMessages[0].sKind, QStringLiteral("error"));
    EXPECT_TRUE(notifier->trayMessages[0].sText.startsWith(
        QStringLiteral("3014 - Erro ao inserir as informações de Status (AGE).")));
    // The filter names the pause's procedure, so other journaled rows would not disturb the check.
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("spAgentStateMachine")).isEmpty());
}

// While the line's rows find no server, the pause waits for them, blocked as
// for a statement of its own, until they have gone to the journal in order;
// then its own row finds no server either and is refused unsent. The log-off
// at close-down follows them to the journal.
TEST_F(AgentStateTest, WhileTheLinesStatesFindNoServerAPauseWaitsForThemIsRefusedUnsentAndTheLogOffFollowsThemToTheJournal)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 1000;
    constexpr int nStates = 4;
    // These return true with the server away because the rows are handed over and sent later.
    for (int n = 0; n < nStates; ++n)
        ASSERT_TRUE(TValidate::UpdateStateMachine(1, {}));

    // Due while the pause waits for the rows: it runs after the click, never inside it.
    bool bEventHandled = false;
    QTimer event;
    event.setSingleShot(true);
    QObject::connect(&event, &QTimer::timeout, [&bEventHandled] { bEventHandled = true; });
    event.start(100);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    // The timer was due after 100 ms. Had the wait inside the click run the event loop, the flag
    // would already be set.
    EXPECT_FALSE(bEventHandled);
    // Twenty milliseconds are enough because the timer should be overdue by now. That presumes the
    // click lasted at least about 80 ms, which the wait for the rows provides.
    QTest::qWait(20);
    EXPECT_TRUE(bEventHandled);
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    QStringList vTray;
    for (const auto &message : notifier->trayMessages)
        vTray << message.sText;
    // Filtered by number, since messages about the line's own rows may have arrived too.
    ASSERT_EQ(vTray.filter(QStringLiteral("3014 - ")).size(), 1) << vTray.join(u'\n').toStdString();

    // Marks the program as closing. The flag is global, so it is set back once the journal has
    // been read.
    MyAppInfo.bIsRunning = false;
    EXPECT_TRUE(TValidate::UpdateAgentStateMachine(AGENT_ACTION_LOGOUT, {}, {}, QStringLiteral("1")));
    // Timing starts after the log-off was accepted, so the limit of 3000 ms applies to collecting
    // the journal while the program closes.
    elapsed.restart();
    const QStringList journal = JournalLines();
    MyAppInfo.bIsRunning = true;
    EXPECT_LT(elapsed.elapsed(), 3000);
    QStringList vProcedures;
    // Takes the text before the first parenthesis and then its last word, so a line containing
    // "CALL spAgentStateMachine('5', 1" gives spAgentStateMachine.
    for (const QString &sLine : journal)
        vProcedures.append(sLine.section(u'(', 0, 0).section(u' ', -1));
    // Four line states and then one agent row, the log-off. A journaled pause would show as a
    // second spAgentStateMachine.
    QStringList expected(nStates, QStringLiteral("spSipStateMachine_v3"));
    expected.append(QStringLiteral("spAgentStateMachine"));
    EXPECT_EQ(vProcedures, expected) << journal.join(u'\n').toStdString();
}

// The working day goes on without its login row: that row is journaled. A
// pause action is given up: its row is not.
TEST_F(AgentStateTest, WithTheServerAwayTheLoginRowIsJournaledAndAPauseRowIsNot)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    // Both calls return false, although the login row is kept in the journal; the result speaks of
    // the server and not of the journal.
    EXPECT_FALSE(TValidate::UpdateAgentStateMachine(AGENT_ACTION_LOGIN_WITHOUTPAUSE, QStringLiteral("L"), {}, {}));
    EXPECT_FALSE(TValidate::UpdateAgentStateMachine(AGENT_ACTION_PAUSE, QStringLiteral("5"), {}, {}));
    const QStringList vRows = JournalLines().filter(QStringLiteral("spAgentStateMachine"));
    ASSERT_EQ(vRows.size(), 1) << vRows.join(u'\n').toStdString();
    // The second argument, 1, identifies the surviving row as the login; the pause rows recorded
    // in these tests carry 3.
    EXPECT_TRUE(vRows.first().contains(QStringLiteral("spAgentStateMachine('%1', 1, ").arg(MyLoginConf.sAgenteCod))) << vRows.first().toStdString();
}

TEST_F(AgentStateTest, UnpauseTheServerDidNotRecordKeepsThePauseItsTimeAndDoNotDisturbAndIsNotJournaled)
{
    // The pause has to be recorded while the server is still reachable; the port is closed
    // afterwards so that the unpause alone fails.
    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    Advance(60000);
    MyConfigInfo.nDatabasePort = ClosedPort();
    EXPECT_FALSE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    EXPECT_TRUE(MyAppControl.bInDND);
    EXPECT_EQ(MyPausas.vPausa[14][0], QStringLiteral("0"));
    EXPECT_EQ(Caption(), QStringLiteral("Kyt Agent - Em Pausa Almoço"));
    // 7 is the image during a pause and 6 the one outside it, as the refused pause above shows.
    EXPECT_EQ(PauseImage(), 7);
    EXPECT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("spAgentStateMachine")).isEmpty());
}

TEST_F(AgentStateTest, LockingPauseLocksBeforeThePauseControlReturnsAndAnExpiryBehindItOpensTheExpiredWindow)
{
    // The flag starts as N, so the Y read while the window is up must come from the lock.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, "
                                   "tovi_work_colaborador_conf_id, pausa_restritiva) VALUES (%1, %2, 'N')")
                        .arg(IdText(5), org.sAgenteCod),
                    QStringLiteral("DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = ") + IdText(5));
    // sBloquear makes the pause lock at once, and the maximum of ten minutes is what the eleven
    // minutes below exceed.
    SetPauses({{.sCod = QStringLiteral("7"), .sDesc = QStringLiteral("Reunião"), .sBloquear = QStringLiteral("S"),
                .sMaxAct = QStringLiteral("S"), .sMaxTmp = QStringLiteral("00:10:00")}});
    // Shown first, since a window that was never visible would pass the checks for being hidden.
    window->show();
    QStringList seenInsideUnlock;
    unlockWindow = [&] {
        seenInsideUnlock = Recorded();
        // Inside these functions EXPECT is used, because ASSERT returns without a value and does
        // not compile in a function that returns a result.
        EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
        EXPECT_TRUE(MyAppControl.MyPauseControl.bPauseBlockedModeWindow);
        EXPECT_FALSE(window->isVisible());
        // The pause passes its maximum while the window is up; the timer's lock waits.
        Advance(11 * 60 * 1000);
        // The pause is a minute over its limit here, but the list must still hold just the unlock
        // window, so the two never stand on top of each other.
        RunPauseTimerDuties();
        EXPECT_EQ(lockWindowsShown, QStringList{QStringLiteral("unlock")});
        return LockWindowResult::Released;
    };
    // Declared ahead of the function below, which captures it by reference.
    const QString sDashboardFlag = QStringLiteral("SELECT pausa_restritiva FROM "
                                                  "tovi_dash_pabx_serv_fila_de_atendimento WHERE id = ") + IdText(5);
    expiredWindow = [&](TLockApp_OPT) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
        // The flag is written in the background, so it is waited for before the query.
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
        EXPECT_EQ(QueryValue(sDashboardFlag), QStringLiteral("Y"));
        return LockWindowResult::Released;
    };
    ASSERT_TRUE(Ask(QStringLiteral("Reunião"), PAUSE_ACTION_PAUSEUNPAUSE));
    // The copy was taken inside the unlock window and already holds the row of pause 7, so the
    // lock opened after the pause was recorded.
    EXPECT_EQ(seenInsideUnlock, QStringList{QStringLiteral("3:7::")});
    // The expired window follows as soon as the first is released and still within the same Ask,
    // without another timer tick.
    EXPECT_EQ(lockWindowsShown, (QStringList{QStringLiteral("unlock"), QStringLiteral("expired:1")}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseActMaxTime);
    // Set when the lock began (above), cleared by the release.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(QueryValue(sDashboardFlag), QStringLiteral("N"));
}

TEST_F(AgentStateTest, ExpiredPauseLockedByTheTimerKeepsTheWindowHiddenUntilReleased)
{
    SetPauses({{.sCod = QStringLiteral("8"), .sDesc = QStringLiteral("Restrita"), .sMaxAct = QStringLiteral("S"),
                .sMaxTmp = QStringLiteral("00:01")}});
    window->show();
    // Closed is not a release: the main window must stay hidden and the expired flag set.
    expiredWindow = [](TLockApp_OPT) { return LockWindowResult::Closed; };
    ASSERT_TRUE(Ask(QStringLiteral("Restrita"), PAUSE_ACTION_PAUSEUNPAUSE));
    // Exactly 60000 ms is the limit of 00:01 and does not lock yet; one second more does.
    Advance(60000);
    RunPauseTimerDuties();
    EXPECT_TRUE(lockWindowsShown.isEmpty());
    Advance(1000);
    RunPauseTimerDuties();
    EXPECT_EQ(lockWindowsShown, QStringList{QStringLiteral("expired:1")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
    // Once locked, later ticks do not lock again.
    RunPauseTimerDuties();
    EXPECT_EQ(lockWindowsShown.size(), 1);
}

TEST_F(AgentStateTest, LockFoundAtLoginThatTheAgentGivesUpAbandonsTheLogin)
{
    expiredWindow = [](TLockApp_OPT tReason) {
        EXPECT_EQ(tReason, LOCKAPP_PAUSE_OLDEXPIREDTIME);
        return LockWindowResult::Abandoned;
    };
    // Giving up the window makes the call return false, which tells the login to stop. Released
    // gives true and clears the flag.
    EXPECT_FALSE(TValidate::GenericLockApp(LOCKAPP_PAUSE_OLDEXPIREDTIME));
    expiredWindow = [](TLockApp_OPT) { return LockWindowResult::Released; };
    EXPECT_TRUE(TValidate::GenericLockApp(LOCKAPP_PAUSE_OLDEXPIREDTIME));
    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
}

// The lock window opens once the pause's transition has ended: the server's
// commands that come while it is up are carried out there and then.
TEST_F(AgentStateTest, PauseCommandsArrivingWhileTheLockWindowIsUpAreCarriedOut)
{
    SetPauses({{.sCod = QStringLiteral("7"), .sDesc = QStringLiteral("Reunião"), .sBloquear = QStringLiteral("S")},
               {.sCod = QStringLiteral("8"), .sDesc = QStringLiteral("Almoço")}});
    // The results are gathered here and compared after the window has closed.
    std::vector<bool> vInnerResults;
    unlockWindow = [&] {
        // Server commands: unpause, then another pause, each through the synchronized call.
        Advance(5000);
        // A nested call: the outer Ask has not returned yet. The numbers 0 and 1 are the positions
        // of the two pauses in the list above.
        vInnerResults.push_back(TValidate::PauseControl(QStringLiteral("Reunião"), 0, PAUSE_ACTION_PAUSEUNPAUSE, false,
                                                        false, false));
        // The middle entry is the state between the two commands, so a first call that returned
        // true without ending the pause would show.
        vInnerResults.push_back(MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED);
        vInnerResults.push_back(TValidate::PauseControl(QStringLiteral("Almoço"), 1, PAUSE_ACTION_PAUSEUNPAUSE, false,
                                                        false, false));
        return LockWindowResult::Released;
    };
    ASSERT_TRUE(Ask(QStringLiteral("Reunião"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(vInnerResults, (std::vector<bool>{true, true, true}));
    // The pause begun inside the window must survive its release; the outer call may not put pause
    // 7 back when it goes on.
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    EXPECT_EQ(MyAppControl.MyPauseControl.sPauseID, QStringLiteral("8"));
    const QStringList vRecorded = Recorded();
    // Three rows: pause 7, the unpause and pause 8. The size is asserted because first() and
    // last() need a list that is not empty.
    ASSERT_EQ(vRecorded.size(), 3) << vRecorded.join(' ').toStdString();
    EXPECT_EQ(vRecorded.first(), QStringLiteral("3:7::"));
    EXPECT_EQ(vRecorded.last(), QStringLiteral("3:8::"));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Refused: another pause transition is under way.")).isEmpty());
}

} // namespace
