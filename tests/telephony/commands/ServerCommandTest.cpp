// The server-command channel end to end over the host's NOTIFY event: the
// ring, the reader, the acknowledgement in the development database and the
// commands' effects.

#include "ServerCommandFixture.h"
#include "support/ShownMessageBox.h"

#include "core/records/SipNotifyRing.h"
#include "core/util/Util.h"
#include "telephony/commands/ServerCommandAcknowledgement.h"
#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/commands/ServerCommandReader.h"
#include "telephony/calls/ValidateTelephony.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "telephony/host/Vax.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Gives the payload expected in an acknowledgement, which the tests compare as the request id, a
// bar and this text. It builds on the same Text() as the program, so the exact JSON is pinned down
// by the test below and not by the tests that use this helper.
QString Base64Json(const QString &sRequestID)
{
    return QString::fromLatin1(ServerCommandAcknowledgement::Text(sRequestID).toUtf8().toBase64());
}

}

TEST(ServerCommandAcknowledgementText, IsCompactJsonInThePlatformsOrder)
{
    EXPECT_EQ(ServerCommandAcknowledgement::Text("57"), R"({"KytRequestID":[{"Result":"57"}],"KytResponse":[{"Result":"200"}]})");
    // In a raw string the backslash stands for itself, so the expected JSON contains an escaped
    // quote: a quote in the id must not end the JSON string early.
    EXPECT_EQ(ServerCommandAcknowledgement::Text("a\"b"), R"({"KytRequestID":[{"Result":"a\"b"}],"KytResponse":[{"Result":"200"}]})");
}

TEST_F(ServerCommandFixture, AcknowledgesWithTheRequestIdThenActs)
{
    Notify(Command("KytCmnd: AgentLog\r\nKytRequestID: 57\r\nKytDest: 1001\r\nKytVar: message: Hello"));
    EXPECT_EQ(WaitForAcknowledgements(1), QStringList{"57|" + Base64Json("57")});
    // The notice is waited for separately, because the acknowledgement is handed over before the
    // command acts and its arrival does not prove that the notice is already there.
    ASSERT_TRUE(WaitUntil([&] { return !notifier->trayMessages.isEmpty(); }));
    EXPECT_TRUE(notifier->trayMessages.last().sText.endsWith("Mensagem recebida do servidor: Hello"));
    EXPECT_EQ(notifier->trayMessages.last().nTimeoutMs, 3000);
}

TEST_F(ServerCommandFixture, RequestIdReachesTheDatabaseOnlyAsData)
{
    // The ids try different ways of ending a quoted text: a quote, a backslash before a quote,
    // doubled quotes, a backtick and a character that only looks like an apostrophe. They must
    // come back unchanged, both as the id and inside the JSON.
    const QStringList vHostile{"1'); DROP TABLE tovi_kytagent_dev_call_log; --", "\\' OR 1=1 #",
                               "x'' , ''y", "`; SELECT SLEEP(5); --`", "ʼ; CALL spDevRecordCall('a','b'); --"};
    int n = 0;
    for (const QString &sId : vHostile)
        Notify(Command("KytCmnd: SetProtocol\r\nKytRequestID: " + sId + "\r\nKytDest: 1", QString::number(++n)));
    QStringList vExpected;
    for (const QString &sId : vHostile)
        vExpected << sId + "|" + Base64Json(sId);
    EXPECT_EQ(WaitForAcknowledgements(vHostile.size()), vExpected);
    // Had the CALL in the last id been carried out, the log would hold a row for a procedure named
    // a. The query also needs the table that the first id names in its DROP.
    EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = 'a'"), "0");
}

TEST_F(ServerCommandFixture, TheSameTextTwiceIsCarriedOutOnce)
{
    const QString sText = Command("KytCmnd: QueueTime\r\nKytRequestID: 8\r\nKytDest: 1\r\nKytVar: Time: 42");
    Notify(sText);
    Notify(sText);
    // This command differs from the two before it and is sent last, so once its acknowledgement is
    // in, the repeated text has been dealt with as well. That makes two acknowledgements for three
    // messages a reliable result.
    Notify(Command("KytCmnd: QueueTime\r\nKytRequestID: 9\r\nKytDest: 1\r\nKytVar: Time: 43", "c2"));
    EXPECT_EQ(WaitForAcknowledgements(2), (QStringList{"8|" + Base64Json("8"), "9|" + Base64Json("9")}));
    EXPECT_EQ(LogLinesWith("Avoiding duplicate Message.").size(), 1);
    EXPECT_EQ(MyTempoEsperaFila, 43);
}

TEST_F(ServerCommandFixture, CommandsFromElsewhereOrForOthersAreNeitherAcknowledgedNorRun)
{
    // The first four messages carry this same valid body and differ in one respect each: a foreign
    // source, an empty source, another recipient and another name in place of "Kyt". The fifth
    // comes from the right place but names an unknown command. The second argument of Command
    // varies, so it is not the check for duplicates that drops them.
    const QString sBody = "KytCmnd: QueueTime\r\nKytRequestID: 5\r\nKytDest: 1\r\nKytVar: Time: 77";
    MyTempoEsperaFila = 0;
    Notify(Command(sBody), "127.0.0.9");
    Notify(Command(sBody, "c2"), "");
    Notify(Command(sBody, "c3").replace("sip:1001@", "sip:1002@"));
    Notify(Command(sBody, "c4").replace("\"Kyt\"", "\"Other\""));
    Notify(Command("KytCmnd: NoSuchCommand\r\nKytRequestID: 6\r\nKytDest: 1", "c5"));
    // Asks for one acknowledgement although none may come, which gives the commands time to show
    // an effect before the queue time is checked.
    EXPECT_TRUE(WaitForAcknowledgements(1).isEmpty());
    EXPECT_EQ(MyTempoEsperaFila, 0);
    // Just the two messages with the wrong or empty source are refused for this reason.
    EXPECT_EQ(LogLinesWith("this is not my SIP Server").size(), 2);
}

TEST_F(ServerCommandFixture, AFullRingDropsTheTextAndNamesThePosition)
{
    // The reader has to stand still, or it would move the read position while the test sets it.
    ServerCommandChannel::Stop();
    SipNotifyRing::Reset(MySIPMsgNotifyFifo, true);
    {
        const std::lock_guard guard(MySIPMsgNotifyFifo.lock);
        // From 1999 the next write position wraps round to 0, where the reader stands. The ring
        // counts as full at that point, because equal positions would otherwise look like an empty
        // ring. The inner block gives the lock back before the ring is used again.
        MySIPMsgNotifyFifo.nWP = 1999;
        MySIPMsgNotifyFifo.nRP = 0;
    }
    EXPECT_FALSE(TUtil::GetSIPMsgNOTIFY("one too many"));
    EXPECT_EQ(LogLinesWith("FIFO FULL (SIPMsgNOTIFY) - 0").size(), 1);
    {
        const std::lock_guard guard(MySIPMsgNotifyFifo.lock);
        // With the reader one step further on, position 0 is free for the writer to move to, so
        // the next text is accepted.
        MySIPMsgNotifyFifo.nRP = 1;
    }
    EXPECT_TRUE(TUtil::GetSIPMsgNOTIFY("fits again"));
}

TEST_F(ServerCommandFixture, AnEarlierCopyMakesADuplicateALaterOneDoesNot)
{
    ServerCommandChannel::Stop();
    SipNotifyRing::Reset(MySIPMsgNotifyFifo, true);
    // The texts land in positions 0, 1 and 2, so the two equal ones are at 0 and 2.
    for (const char *sText : {"a", "b", "a"})
        ASSERT_TRUE(TUtil::GetSIPMsgNOTIFY(sText));
    // The equal text at position 2 came later and does not count. If it did, each copy would be
    // taken for a duplicate of the other and the command would not run at all.
    EXPECT_EQ(TExecGetSIPMsgNOTIFYThread::FindDuplicate(MySIPMsgNotifyFifo, 0), -1);
    EXPECT_EQ(TExecGetSIPMsgNOTIFYThread::FindDuplicate(MySIPMsgNotifyFifo, 2), 0);
    // The sequence number starts at 1, not 0, so the third text has 3.
    EXPECT_EQ(MySIPMsgNotifyFifo.vFifo[2].nSeq, 3);
}

// What each command does with its variables, and that a command that fails
// after its "200" says so in the log.
TEST_F(ServerCommandFixture, QueueCountersArePositionalAndDefaultToZero)
{
    // The command name is accepted in lower case. The names A and B mean nothing to it: the first
    // value is the number waiting and the second the number abandoned, and x is not a number, so
    // it counts as 0.
    Notify(Command("KytCmnd: queueinfo\r\nKytRequestID: 1\r\nKytDest: 1\r\nKytVar: A: 3\r\nKytVar: B: x"));
    WaitForAcknowledgements(1);
    EXPECT_EQ(MyQueueWaitingInfo.nWaitingCalls, 3);
    EXPECT_EQ(MyQueueWaitingInfo.nAbandonedCalls, 0);
}

TEST_F(ServerCommandFixture, LogoutOnlyForExactlyActiveTrue)
{
    Notify(Command("KytCmnd: AgentLogout\r\nKytRequestID: 1\r\nKytDest: 1\r\nKytVar: active: TRUE"));
    WaitForAcknowledgements(1);
    // The flag has to be seen set first. Otherwise the second half, which waits for it to be
    // cleared, could pass without the second command having done anything.
    ASSERT_TRUE(WaitUntil([] { return MyLoginAtivo.bDeslogado; }));
    // The further variable makes the text "#Active#True#X#1", which no longer matches as a whole,
    // so this command clears the flag instead of logging the agent off.
    Notify(Command("KytCmnd: AgentLogout\r\nKytRequestID: 2\r\nKytDest: 1\r\nKytVar: Active: True\r\nKytVar: X: 1", "c2"));
    WaitForAcknowledgements(2);
    EXPECT_TRUE(WaitUntil([] { return !MyLoginAtivo.bDeslogado; }));
}

TEST_F(ServerCommandFixture, HangUpWithoutVariablesEndsTheCallAsTheSystem)
{
    MyLoginConf.bFoneAct = true;
    Tel().tSIPState = STATE_INCALL;
    // Starts with another cause, so that BY_SYSTEM below can come only from the command.
    Tel().tCallDisconnectedBy = BY_REMOTE;
    Notify(Command("KytCmnd: CallHangup\r\nKytRequestID: 3\r\nKytDest: 1"));
    WaitForAcknowledgements(1);
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_ONLINE; }));
    EXPECT_EQ(Tel().tCallDisconnectedBy, BY_SYSTEM);
}

TEST_F(ServerCommandFixture, HangUpWithNoCallStartsNoWrapUp)
{
    MyLoginConf.bFoneAct = true;
    Tel().tSIPState = STATE_ONLINE;
    Notify(Command("KytCmnd: CallHangup\r\nKytRequestID: 3\r\nKytDest: 1"));
    WaitForAcknowledgements(1);
    // The 6060 line is the sign that the command has run. Without waiting for it, the unchanged
    // state checked below would prove nothing.
    ASSERT_TRUE(WaitUntil([this] { return !LogLinesWith("6060 - ").isEmpty(); }));
    EXPECT_FALSE(Tel().bInCallClassification || Tel().bInCallAutoClassification);
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
}

TEST_F(ServerCommandFixture, AFailedCheckAfterTheAcknowledgementIsLoggedAsAWarning)
{
    // The phone is off and the agent is not paused, so both commands are valid messages that fail
    // once they run. Both are acknowledged all the same: the 200 says that a command arrived, not
    // that it worked.
    MyLoginConf.bFoneAct = false;
    MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
    Notify(Command("KytCmnd: AgentUnPauseDefault\r\nKytRequestID: 4\r\nKytDest: 1"));
    Notify(Command("KytCmnd: AgentDial\r\nKytRequestID: 5\r\nKytDest: 5511999990000", "c2"));
    EXPECT_EQ(WaitForAcknowledgements(2).size(), 2);
    ASSERT_TRUE(WaitUntil([&] { return notifier->trayMessages.size() == 2; }));
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains("6057 - "));
    EXPECT_TRUE(notifier->trayMessages[1].sText.contains("3185 - "));
    EXPECT_EQ(notifier->trayMessages[1].nTimeoutMs, 6000);
    const QStringList vFailures = LogLinesWith("was acknowledged with 200 but not carried out");
    ASSERT_EQ(vFailures.size(), 2);
    // [001] marks a warning. The test of the secure-payment transfer expects [000] for an error.
    EXPECT_TRUE(vFailures[0].contains("[001]") && vFailures[0].contains("KytRequestID: 4"));
}

// Each command hands its acknowledgement over before it acts, also when
// many arrive at once: the log shows each request id's statement before the
// notice of its command.
TEST_F(ServerCommandFixture, EachCommandIsAcknowledgedBeforeItActs)
{
    constexpr int nCommands = 60;
    // arg() replaces both occurrences of %1, so message 7 has the request id 37 and the text
    // order-7, and the two can be matched up in the log.
    for (int n = 1; n <= nCommands; ++n)
        Notify(Command(QStringLiteral("KytCmnd: AgentLog\r\nKytRequestID: 3%1\r\nKytDest: 1001\r\nKytVar: message: "
                                      "order-%1")
                           .arg(n),
                       QString::number(n)));
    ASSERT_EQ(WaitForAcknowledgements(nCommands).size(), nCommands);
    ASSERT_TRUE(WaitUntil([&] { return notifier->trayMessages.size() == nCommands; }));
    const QStringList vLines = LogLines();
    // Gives the index of the first matching line, or -1. The -1 is written as qsizetype because a
    // lambda without a declared return type needs the same type in both returns.
    const auto firstLineWith = [&](const QString &sPattern) {
        const QRegularExpression pattern(sPattern);
        for (qsizetype n = 0; n < vLines.size(); ++n)
            if (vLines[n].contains(pattern))
                return n;
        return qsizetype{-1};
    };
    for (int n = 1; n <= nCommands; ++n) {
        // The semicolon ends the id and the \b below ends the number. Without them, id 31 would
        // also match 310, and order-1 would match order-10.
        const qsizetype nAcknowledged = firstLineWith(QStringLiteral("Received Parameters\\(sRequestID::3%1; ").arg(n));
        const qsizetype nActed = firstLineWith(QStringLiteral("servidor: order-%1\\b").arg(n));
        // Checked first because -1 for the notice means that the command did not act, which is a
        // different failure from acting too early.
        ASSERT_GE(nActed, 0) << n;
        EXPECT_TRUE(nAcknowledged >= 0 && nAcknowledged < nActed) << "command " << n;
    }
}

// Two commands come while a question box waits for the agent: the platform
// is told at once that both arrived, while the commands themselves wait for
// the answer and then run once each, in order.
TEST_F(ServerCommandFixture, CommandsAreAcknowledgedWhileABoxWaitsAndRunOnceAfterTheAnswer)
{
    MyTempoEsperaFila = 0;
    QStringList vAcknowledgedWhileOpen;
    // The two counters start at -1, a value the checks below do not accept, so a timer that found
    // no box cannot pass for a command that waited.
    qsizetype nNoticesWhileOpen = -1;
    int nQueueTimeWhileOpen = -1;
    // ShowMessage blocks until it is answered, so this has to be queued beforehand. It runs in the
    // box's own event loop.
    QTimer::singleShot(0, [&] {
        QMessageBox *box = nullptr;
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<QMessageBox *>(shown); candidate && candidate->isVisible())
                box = candidate;
        if (!box) {
            ADD_FAILURE() << "no box shown";
            return;
        }
        EXPECT_EQ(NestedLoop::Open(), 1);
        Notify(Command("KytCmnd: AgentLog\r\nKytRequestID: 71\r\nKytDest: 1001\r\nKytVar: message: Hello"));
        Notify(Command("KytCmnd: QueueTime\r\nKytRequestID: 72\r\nKytDest: 1\r\nKytVar: Time: 42", "c2"));
        WaitUntil([&] { return Acknowledgements().size() >= 2; }, 20000);
        // The state is copied while the box is still open and judged after it has closed, since
        // the click below lets the waiting commands run.
        vAcknowledgedWhileOpen = Acknowledgements();
        nNoticesWhileOpen = notifier->trayMessages.size();
        nQueueTimeWhileOpen = MyTempoEsperaFila;
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    // A real box is needed here, while the fixture's notifier goes on recording the tray notices.
    WidgetNotifier boxes;
    EXPECT_EQ(boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                QStringLiteral("Deseja encerrar o chat?")),
              Notifier::ButtonYes);

    EXPECT_EQ(vAcknowledgedWhileOpen, (QStringList{"71|" + Base64Json("71"), "72|" + Base64Json("72")}))
        << vAcknowledgedWhileOpen.join(u' ').toStdString();
    EXPECT_EQ(nNoticesWhileOpen, 0);
    EXPECT_EQ(nQueueTimeWhileOpen, 0);
    ASSERT_TRUE(WaitUntil([] { return MyTempoEsperaFila == 42; }));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith("Mensagem recebida do servidor: Hello"));
    // Repeats the counts after both commands have run, to show that neither was acknowledged or
    // carried out a second time.
    EXPECT_EQ(WaitForAcknowledgements(2).size(), 2);
    EXPECT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(LogLinesWith("AgentLog Command Received with Success").size(), 1);
}

// An acknowledgement the database cannot take is not lost: it waits in the
// journal, and the command has run meanwhile.
TEST_F(ServerCommandFixture, AnAcknowledgementTheDatabaseCannotTakeWaitsInTheJournal)
{
    // With a port on which nothing listens, the acknowledgement cannot be delivered, while the
    // command itself needs no database to show its notice.
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 10;
    Notify(Command("KytCmnd: AgentLog\r\nKytRequestID: 91\r\nKytDest: 1001\r\nKytVar: message: Hello"));
    ASSERT_TRUE(WaitUntil([&] { return !notifier->trayMessages.isEmpty(); }));
    // The journal is read once this line shows that the attempt to deliver has ended. The notice
    // alone would not tell, as the two proceed independently.
    ASSERT_TRUE(WaitUntil([&] { return !LogLinesWith(QStringLiteral("After calling PostSIPMsgNOTIFYResponse")).isEmpty(); }));
    // Looks for the procedure and this id's payload in the same line, and expects exactly one, so
    // the acknowledgement is neither lost nor queued twice.
    EXPECT_EQ(JournalLines().filter(QStringLiteral("spAPIUpdateResponse")).filter(Base64Json("91")).size(), 1);
}

// A secure-payment transfer with too few variables, or naming no pause, fails
// as an error in the log; the agent sees nothing.
TEST_F(ServerCommandFixture, ASecurePaymentTransferWithoutItsVariablesIsLoggedAsAnError)
{
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    // This transfer has one variable and so fails on their number. The next one has all five, but
    // its second value, 12, names no pause.
    Notify(Command("KytCmnd: PCI_SERVER\r\nKytRequestID: 6\r\nKytDest: 4000\r\nKytVar: GenericID: 7"));
    Notify(Command("KytCmnd: PCI_SERVER\r\nKytRequestID: 7\r\nKytDest: 4000\r\nKytVar: GenericID: 7\r\n"
                   "KytVar: Pause: 12\r\nKytVar: ClassID: 1\r\nKytVar: ClassSubID: 2\r\nKytVar: ClassObs: x",
                   "c2"));
    EXPECT_EQ(WaitForAcknowledgements(2).size(), 2);
    ASSERT_TRUE(WaitUntil([&] { return LogLinesWith("during ExecutaURAPCI Process.").size() == 2; }));
    for (const QString &sLine : LogLinesWith("during ExecutaURAPCI Process.")) {
        EXPECT_TRUE(sLine.contains("[000]")) << sLine.toStdString();
        EXPECT_TRUE(sLine.contains("Error: ")) << sLine.toStdString();
        EXPECT_TRUE(sLine.contains("TExecExecutaURAPCIBySIPMsgNOTIFYThread.ExecutaURAPCI")) << sLine.toStdString();
    }
    // Both commands were acknowledged, yet neither shows a notice or leaves the call marked as a
    // secure-payment call.
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.MyPCICallInfo.bInPCICall);
}

namespace {

// Runs what arrives inside a box the agent has open, as the door holds it;
// true when the program put the box away before arrive had finished.
bool InAnOpenBox(const std::function<void()> &arrive)
{
    bool bDone = false;
    bool bPutAway = false;
    // Queued, so that the box opens from an event handled by the wait below, as it would in the
    // running program. The function does not return before bDone is set or ten seconds have
    // passed, since the queued code refers to its locals.
    QMetaObject::invokeMethod(qApp, [&] {
        QEventLoop box;
        // Announces the box as an open loop, together with the function the program can call to
        // put it away. It lives as long as the block, so the box no longer counts as open
        // afterwards.
        const NestedLoop loop([&] { bPutAway = true; box.quit(); });
        // Queued on the box because quit() has no effect on a loop that is not running yet. What
        // arrives is therefore handled inside exec().
        QMetaObject::invokeMethod(&box, [&] {
            arrive();
            box.quit();
        }, Qt::QueuedConnection);
        box.exec();
        bDone = true;
    }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone; }, 10000));
    return bPutAway;
}

}

// A command that came before the call's end is carried out before it, though
// a box held both: the ids the platform sent belong to the call that ended.
TEST_F(ServerCommandFixture, ACommandThatCameBeforeTheHangUpInABoxActsBeforeIt)
{
    MyLoginConf.bFoneAct = true;
    Tel().sNumber = "2002";
    Tel().tCallDirection = CALL_OUTGOING;
    ASSERT_TRUE(Vax->Dial(0, "2002"));
    emit fake->connected(0);
    ASSERT_EQ(Tel().tSIPState, STATE_INCALL);
    InAnOpenBox([this] {
        Notify(Command("KytCmnd: SetCtrlID\r\nKytRequestID: 77\r\nKytDest: 1001\r\nKytVar: Ctrl: 520077\r\n"
                       "KytVar: Hist: 520088"));
        // The pause separates the two arrivals, so that the command really comes before the end of
        // the call while the box is still open.
        QTest::qWait(50);
        fake->endCall(0);
        QTest::qWait(50);
    });
    EXPECT_EQ(WaitForAcknowledgements(1).size(), 1);
    ASSERT_TRUE(WaitUntil([] { return Tel().tSIPState == STATE_ONLINE; }));
    const QStringList vLines = LogLines();
    const auto firstLineWith = [&](const QString &sText) {
        for (qsizetype n = 0; n < vLines.size(); ++n)
            if (vLines[n].contains(sText))
                return n;
        return qsizetype{-1};
    };
    const qsizetype nCommand = firstLineWith(QStringLiteral("sRequestID::77;"));
    const qsizetype nHangUp = firstLineWith(QStringLiteral("TVax.VaxSIPDisconnectCall"));
    // Both lines must exist before they are compared: a missing command would give -1, which is
    // less than any position and would pass.
    ASSERT_GE(nCommand, 0);
    ASSERT_GE(nHangUp, 0);
    EXPECT_LT(nCommand, nHangUp);
}

// The server's logout puts away a question the agent leaves open, and its
// answer is counted once.
TEST_F(ServerCommandFixture, TheServersLogoutPutsAnOpenBoxAway)
{
    // True means that the box was put away within the second that the arriving code waits, and not
    // by the helper's own quit().
    EXPECT_TRUE(InAnOpenBox([this] {
        Notify(Command("KytCmnd: AgentLogout\r\nKytRequestID: 78\r\nKytDest: 1001\r\nKytVar: Active: True"));
        QTest::qWait(1000);
    }));
    EXPECT_EQ(WaitForAcknowledgements(1), QStringList{"78|" + Base64Json("78")});
}

// Only a logout that logs the agent off puts away the box the agent has open.
// Any other waits for the answer, which is the agent's, and then runs once:
// the logout flag it leaves and the notice follow its variables, not its name.
TEST_F(ServerCommandFixture, OnlyALogoutThatLogsTheAgentOffPutsAnOpenBoxAway)
{
    struct Case {
        const char *sBody;
        bool bLogsOff;
    };
    // The second case reaches the command as "#Active#True#Reason#2", which does not match as a
    // whole. The last one differs from the usual spelling in case alone and still logs off.
    const Case cases[] = {
        {"KytCmnd: AgentLogout\r\nKytRequestID: 81\r\nKytDest: 1001\r\nKytVar: Active: False", false},
        {"KytCmnd: AgentLogout\r\nKytRequestID: 82\r\nKytDest: 1001\r\nKytVar: Active: True\r\nKytVar: Reason: 2",
         false},
        // Without a destination the variable text stays empty.
        {"KytCmnd: AgentLogout\r\nKytRequestID: 83\r\nKytVar: Active: True", false},
        {"KytCmnd: agentlogout\r\nKytRequestID: 84\r\nKytDest: 1001\r\nKytVar: active: TRUE", true},
    };
    int nMarker = 0;
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sBody);
        // Ties the follow-up command to its case: in the third round its request id is 93 and its
        // queue time 3.
        const QString sMarker = QString::number(++nMarker);
        // Takes the two digits after "KytRequestID: ", such as 81, from the body of the case.
        const QString sRequestID = QString::fromLatin1(test.sBody).section(QStringLiteral("KytRequestID: "), 1).left(2);
        // Starts as the opposite of the expected value, so both setting and clearing have to be
        // done by the command.
        MyLoginAtivo.bDeslogado = !test.bLogsOff;
        MyTempoEsperaFila = 0;
        notifier->trayMessages.clear();
        bool bOpenWhenEverythingCame = false;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = ShownMessageBox();
            // An ASSERT in here leaves the lambda and not the test, so the checks after
            // ShowMessage still run.
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            Notify(Command(QString::fromLatin1(test.sBody), QStringLiteral("lo") + sMarker));
            // A command after the logout: once it is acknowledged, whatever the
            // logout asked of the interface thread has been asked, and is done here.
            Notify(Command("KytCmnd: QueueTime\r\nKytRequestID: 9" + sMarker + "\r\nKytDest: 1\r\nKytVar: Time: " +
                               sMarker,
                           QStringLiteral("qt") + sMarker));
            WaitUntil([&] { return Acknowledgements().join(u' ').contains("9" + sMarker + "|"); }, 20000);
            // Delivers what the logout has posted to the interface thread. Without this the box
            // could still look open just because its closing had not been handled yet.
            QCoreApplication::sendPostedEvents();
            bOpenWhenEverythingCame = box->isVisible();
            if (bOpenWhenEverythingCame)
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        WidgetNotifier boxes;
        const int nAnswer = boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                              QStringLiteral("Salvar o contato?"));

        EXPECT_EQ(bOpenWhenEverythingCame, !test.bLogsOff);
        // A box put away by the program returns ButtonNone, so it cannot be mistaken for an answer
        // by the agent. In the other cases the click on Yes is what ends it.
        EXPECT_EQ(nAnswer, test.bLogsOff ? Notifier::ButtonNone : Notifier::ButtonYes);
        EXPECT_TRUE(Acknowledgements().join(u' ').contains(sRequestID + "|"));
        // The queue time comes from the command sent after the logout. Commands run in order, so
        // once it has its new value the logout has run too, and the flag and notices can be
        // judged.
        ASSERT_TRUE(WaitUntil([&] { return MyTempoEsperaFila == nMarker; }));
        EXPECT_EQ(MyLoginAtivo.bDeslogado, test.bLogsOff);
        const auto logoutNotices = std::count_if(notifier->trayMessages.cbegin(), notifier->trayMessages.cend(),
                                                 [](const auto &shown) { return shown.sText.contains("0048 - "); });
        EXPECT_EQ(logoutNotices, test.bLogsOff ? 1 : 0);
    }
    // One call for each case, so the three that did not log the agent off were carried out as
    // well, and none ran twice.
    EXPECT_EQ(LogLinesWith("Calling VerificaLoginAtivo Function").size(), 4);
}
