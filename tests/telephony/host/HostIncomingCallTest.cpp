/*
 * Feeds incoming calls and server commands to the SIP host as its agent reports them, and checks
 * which ring, which are refused and what stays in the call state. Signals emitted on fake enter
 * the host, and the outcome is read back from Tel(), the calls fake recorded, the notifier and the
 * log. Settings and call state are globals, so each test sets its flags before the call arrives.
 * Hooks, clock and widgets that refer to a test's locals are reset by scope guards declared after
 * those locals, and so run before they are destroyed.
 */
#include "HostFixture.h"
#include "IntegrationGroups.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigInfo.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/validate/Validate.h"
#include "integrations/ValidateIntegrator.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"
#include "support/ScriptedHttpServer.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

class HostIncomingCallTest : public HostFixture
{
protected:
    // The base prepares the database, account and line first; only then can the host start and
    // register with them.
    void SetUp() override
    {
        HostFixture::SetUp();
        StartRegisteredHost();
    }

    // Matches the whole recorded entry, method and call id, so a rejection of call-2 does not
    // count. Entries pile up until fake->calls is cleared, which a test that rings several times
    // must do between its calls.
    bool Rejected() const { return fake->calls.contains("rejectCall call-1"); }
};

TEST_F(HostIncomingCallTest, DisplayNameItemsDescribeTheCall)
{
    // The items are separated by # and read by position: TEL is the type, 123 the history id, 4
    // the operation type, 456 the control id, 700 the queue, then its description, the protocol
    // and the store code.
    Ring("TEL#x#123#4#456#700#Sales#42#ST1");
    ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
    const TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
    EXPECT_EQ(params.sCallType, "TEL");
    EXPECT_EQ(params.sCoreHistID, "123");
    EXPECT_EQ(params.nOperationType, 4);
    EXPECT_EQ(params.sCoreCtrlID, "456");
    EXPECT_EQ(params.sQueue, "700");
    EXPECT_EQ(params.sQueueDesc, "Sales");
    // The protocol is filled with zeros on the left to eleven digits, so 42 becomes 00000000042.
    EXPECT_EQ(params.sProtocol, "00000000042");
    // The display name carries only the code ST1; the host has turned it into the store's name.
    EXPECT_EQ(params.sStoreName, "Store One");
    // The queue item makes this a queue call. Without one, as in
    // MissingItemsStillRingWithEmptyValues, the direction is CALL_INCOMING_DDR.
    EXPECT_EQ(Tel().tCallDirection, CALL_INCOMING_QUEUE);
    EXPECT_TRUE(Tel().bIsInternal);
    EXPECT_EQ(Tel().sNumber, "5511999990000");
    EXPECT_FALSE(Rejected());
}

TEST_F(HostIncomingCallTest, MissingItemsStillRingWithEmptyValues)
{
    Ring("TRA#x");
    ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
    const TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
    // A missing operation type is -1, which keeps it apart from a 0 that was really sent.
    EXPECT_EQ(params.nOperationType, -1);
    // The zero filling applies to a missing protocol too, so it is eleven zeros and not an empty
    // string.
    EXPECT_EQ(params.sProtocol, "00000000000");
    EXPECT_TRUE(params.sCoreHistID.isEmpty());
    EXPECT_EQ(Tel().tCallDirection, CALL_INCOMING_DDR);
}

TEST_F(HostIncomingCallTest, CallFromAQueueThatIsNotMineIsRejectedAndForgotten)
{
    // Same layout as an accepted call; only queue 999 in place of 700 makes the difference.
    Ring("TEL#x#123#0#456#999#Other");
    EXPECT_TRUE(Rejected());
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    // The call id goes with the rejection, so that the state no longer refers to a call that is
    // over.
    EXPECT_TRUE(Tel().MyIncomingCallInfo.sCallId.isEmpty());
    EXPECT_EQ(LogLinesWith("Avoid receiving a Call from a Queue (999) that is not mine").size(), 1);
}

// Writes down the name of each watched window that is raised, in order.
class RaiseWatch : public QObject
{
public:
    // Keeps a reference to the caller's list, which must outlive the watch. Several watches may
    // share one list, and that gives the order of raises across windows.
    RaiseWatch(QWidget &widget, QString name, QStringList &raised) : sName(std::move(name)), vRaised(raised)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ZOrderChange to a widget when its place in the stack changes, as raise() does.
        if (event->type() == QEvent::ZOrderChange)
            vRaised << sName;
        // The base returns false, so the event goes on to the widget: the watch only observes.
        return QObject::eventFilter(watched, event);
    }

private:
    QString sName;
    QStringList &vRaised;
};

// A call brought to the front leaves a box the agent has open on the main
// window above it: a box hidden behind the window would hold the ringing call's
// answer out of reach.
TEST_F(HostIncomingCallTest, ARingingCallBroughtToTheFrontKeepsAnOpenBoxAboveTheWindow)
{
    MyLoginConf.bFoneBringToFrontAct = true;
    QWidget window;
    // The host is handed no pointer to this window; the object name is what marks it as the main
    // one.
    window.setObjectName(QStringLiteral("frmPrincipal"));
    window.show();
    QDialog box(&window);
    // Qt applies a changed modality only when the widget is next shown, so this comes before
    // show().
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    // Watching starts once both windows are up, so the list holds only what the call causes.
    QStringList vRaised;
    RaiseWatch windowRaises(window, QStringLiteral("window"), vRaised);
    RaiseWatch boxRaises(box, QStringLiteral("box"), vRaised);

    Ring("TEL#x#123#0#456");

    ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
    ASSERT_TRUE(vRaised.contains(QStringLiteral("window")));
    // Only the last raise counts: window then box leaves the box on top, box then window would
    // hide it.
    EXPECT_EQ(vRaised.last(), QStringLiteral("box"));
}

// The From header is written by the caller; the address the INVITE came from is not.
struct OriginCase {
    const char *name;
    // False switches the origin check off, and then a foreign address rings too.
    bool bAvoidInvalid;
    const char *sFromHost;
    // The address the SIP layer saw, which may be empty when it is not known.
    const char *sPeer;
    bool bRings;
};

class HostOriginTest : public HostIncomingCallTest, public ::testing::WithParamInterface<OriginCase>
{
};

TEST_P(HostOriginTest, OnlyThePBXMayCall)
{
    const OriginCase &c = GetParam();
    MyLoginConf.bSipAvoidInvalidRequest = c.bAvoidInvalid;
    // Emitted directly, because Ring takes a peer but has no parameter for the From host.
    emit fake->incomingCall("call-1", "TEL#x#1", "5511", QString("sip:5511@%1:5060").arg(c.sFromHost),
                            "sip:1001@127.0.0.1", c.sPeer);
    EXPECT_EQ(Tel().tSIPState == STATE_RINGING, c.bRings);
    EXPECT_EQ(Rejected(), !c.bRings);
    if (!c.bRings) {
        EXPECT_EQ(LogLinesWith("this is not my SIP Server").size(), 1);
    }
}

// Master and slave addresses are both accepted. An empty peer is refused even under a matching
// From header, and OtherHost and CheckOff send the same addresses, so only the setting decides
// between them.
INSTANTIATE_TEST_SUITE_P(Host, HostOriginTest,
                         ::testing::Values(OriginCase{"FromThePBX", true, "127.0.0.1", "127.0.0.1", true},
                                           OriginCase{"FromTheSlave", true, "127.0.0.2", "127.0.0.2", true},
                                           OriginCase{"FromHeaderForged", true, "127.0.0.1", "127.0.0.9", false},
                                           OriginCase{"PeerUnknown", true, "127.0.0.1", "", false},
                                           OriginCase{"OtherHost", true, "127.0.0.9", "127.0.0.9", false},
                                           OriginCase{"CheckOff", false, "127.0.0.9", "127.0.0.9", true}),
                         [](const auto &test) { return test.param.name; });

// Do-not-disturb: which calls ring.
struct DoNotDisturbCase {
    const char *name;
    bool bDND;
    // Do-not-disturb the agent set by hand. It is kept apart from the pause's flag and lets no
    // transfer through.
    bool bManualDND;
    bool bPauseTakesTransfers;
    const char *sDisplayName;
    bool bRings;
};

class HostDoNotDisturbTest : public HostIncomingCallTest, public ::testing::WithParamInterface<DoNotDisturbCase>
{
};

// In a pause that takes transfers the call type decides: TRA and PCI ring, TEL and a blank display
// name are refused.
TEST_P(HostDoNotDisturbTest, OnlyTransfersReachAPauseThatTakesThem)
{
    const DoNotDisturbCase &c = GetParam();
    // The pause control's flag, as a pause sets it.
    MyAppControl.bInDND = c.bDND;
    Tel().bInManualDND = c.bManualDND;
    MyAppControl.MyPauseControl.bPauseCanReceiveXFer = c.bPauseTakesTransfers;
    Ring(c.sDisplayName);
    EXPECT_EQ(Tel().tSIPState == STATE_RINGING, c.bRings);
    EXPECT_EQ(Rejected(), !c.bRings);
}

// The blank before TRA in TransferInPause must not hide the type. In ManualRefusesAll the pause
// flag would let the transfer in, and the manual flag still wins.
INSTANTIATE_TEST_SUITE_P(
    Host, HostDoNotDisturbTest,
    ::testing::Values(DoNotDisturbCase{"Free", false, false, false, "TEL#x#1", true},
                      DoNotDisturbCase{"TransferInPause", true, false, true, " TRA#x#1", true},
                      DoNotDisturbCase{"PaymentInPause", true, false, true, "PCI#x#1", true},
                      DoNotDisturbCase{"CallInPause", true, false, true, "TEL#x#1", false},
                      DoNotDisturbCase{"TransferInClosedPause", true, false, false, "TRA#x#1", false},
                      DoNotDisturbCase{"NoDisplayName", true, false, true, "  ", false},
                      DoNotDisturbCase{"ManualRefusesAll", false, true, true, "TRA#x#1", false}),
    [](const auto &test) { return test.param.name; });

TEST_F(HostIncomingCallTest, BusyAgentRefusesSilently)
{
    for (int nCase = 0; nCase < 3; ++nCase) {
        // Without this the rejection recorded in the round before would satisfy Rejected().
        fake->calls.clear();
        Tel().tSIPState = nCase == 0 ? STATE_DIALING : STATE_ONLINE;
        Tel().bInCallClassification = nCase == 1;
        fake->busyLines = nCase == 2 ? QSet<int>{0} : QSet<int>{};
        Ring("TEL#x#1");
        EXPECT_TRUE(Rejected()) << nCase;
        // Not compared with STATE_ONLINE, because round 0 starts from STATE_DIALING.
        EXPECT_NE(Tel().tSIPState, STATE_RINGING) << nCase;
    }
    // Covers all three rounds: the agent is told of none of the refused calls.
    EXPECT_TRUE(notifier->messages.isEmpty());
}

// Only the call that rings ends as missed when its ringing stops.
TEST_F(HostIncomingCallTest, CallerGivingUpEndsTheRingingCallAsMissed)
{
    Ring("TEL#x#1");
    // call-2 is not the call that rings, so its end must leave the state alone.
    emit fake->incomingCallRingingStopped("call-2");
    EXPECT_EQ(Tel().tSIPState, STATE_RINGING);
    emit fake->incomingCallRingingStopped("call-1");
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(Tel().bHasMissedCall);
    // A missed call needs no classification: its data go at once.
    EXPECT_TRUE(Tel().sNumber.isEmpty());
    EXPECT_FALSE(Tel().bInCallClassification || Tel().bInCallAutoClassification);
    // The caller has already ended the call, so there is nothing left to reject at the SIP layer.
    EXPECT_TRUE(fake->callsOf("rejectCall").isEmpty());
}

// A ringing call the agent refuses is a call that ended, not a missed one:
// the end-of-call integrations run for it; a caller who gave up runs none.
TEST_F(HostIncomingCallTest, ARefusedCallRunsTheEndOfCallIntegrationsAndAMissedOneNone)
{
    struct Case {
        const char *sCase;
        bool bRefusedByAgent;
        // How many integration groups the end of the call should run.
        int nRuns;
    };
    const Case vCases[] = {{"the caller gave up", false, 0}, {"refused by the agent", true, 1}};
    MyLoginConf.bIntegradorEndPhoneAct = true;
    MyLoginConf.bIntegradorEndPhoneIncomingAct = true;
    // A call from Ring counts as internal, as DisplayNameItemsDescribeTheCall shows, so this
    // switch is set along with the incoming one.
    MyLoginConf.bIntegradorEndPhoneInternalAct = true;
    QList<TIntegratorWhen_OPT> vRuns;
    CurrentIntegrationHooks().IntegratorGroup = [&vRuns](TIntegrator_OPT, TIntegratorWhen_OPT tWhen, int, int) {
        vRuns.append(tWhen);
        return true;
    };
    const auto restore = qScopeGuard([] { CurrentIntegrationHooks().IntegratorGroup = nullptr; });
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sCase);
        // Cleared before Ring, so a group run while the call rings would be counted as well.
        vRuns.clear();
        Ring("TEL#x#1#0#9#700");
        ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
        // HangUp on a call that still rings is the agent's refusal; the other branch is the caller
        // giving up.
        if (c.bRefusedByAgent)
            ASSERT_TRUE(ValidateTelephony->HangUp(false, true, BY_AGENT));
        else
            emit fake->incomingCallRingingStopped("call-1");
        EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
        EXPECT_EQ(vRuns.size(), c.nRuns);
        // Together with the size above this shows that PHONE_END is the only moment run: one entry
        // in all, and that one is it.
        EXPECT_EQ(vRuns.count(INTEGRATOR_PHONE_END), c.nRuns);
    }
}

// The answer of a call's end-of-call request may come after the call was
// classified and cleared: it is not kept as the last result the next call's
// integrations send.
TEST_F(HostIncomingCallTest, AnAnswerThatComesAfterItsCallEndedIsNotTheNextCallsLastResult)
{
    MyLoginConf.bIntegradorEndPhoneAct = true;
    MyLoginConf.bIntegradorEndPhoneIncomingAct = true;
    MyLoginConf.bIntegradorEndPhoneInternalAct = true;
    // No wrap-up: the call is classified as it ends.
    MyLoginConf.bPausaPosAtendimentoAct = false;
    ScriptedHttpServer server;
    server.Script("/fim", ScriptedHttpServer::Answer{200, "ticket-da-chamada-1", 300});
    // One request whose parameter names a call variable. CALL_TELEFONE is replaced by the caller's
    // number and sent as p1, giving /fim?p1=5511999990000.
    MyIntegradorPhoneEndConf = MakeGroup({{3, server.Url("/fim?"), {{QStringLiteral("CALL_TELEFONE")}}}});
    // Here the real integrator runs behind the hook, so a real request goes out to the server.
    CurrentIntegrationHooks().IntegratorGroup = [](TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01,
                                                   int nPos02) {
        return TValidateIntegrator::IntegratorGroup(tChannel, tWhen, nPos01, nPos02);
    };
    const auto restore = qScopeGuard([] {
        CurrentIntegrationHooks().IntegratorGroup = nullptr;
        MyIntegradorPhoneEndConf = {};
    });

    Ring("TEL#x#1#0#9#700");
    ASSERT_TRUE(ValidateTelephony->HangUp(false, true, BY_AGENT));
    // The call has to be cleared before the answer is in, or the late answer would not be what is
    // tested.
    ASSERT_TRUE(Tel().sNumber.isEmpty()) << "the call is classified and cleared at once";
    // The request must have finished before the result is read; an empty result while it still
    // runs would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].path, QByteArray("/fim?p1=5511999990000"));
    // Had the late answer been kept, its text ticket-da-chamada-1 would be found here.
    EXPECT_TRUE(Tel().sIntegratorLastResult.isEmpty()) << Tel().sIntegratorLastResult.toStdString();
}

// With the database out of reach the call still rings at once: the line's
// rows wait for the database behind the handler, which handles no other SIP
// event meanwhile, and go to the journal.
TEST_F(HostIncomingCallTest, AnUnreachableDatabaseNeitherHoldsNorReentersTheRingingHandler)
{
    // Changed only now, after the host registered with the database in reach, so it is the call's
    // rows that meet the closed port.
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 10;
    bool bGaveUp = false;
    // A zero timer fires as soon as an event loop turns. If the ringing handler ran one while
    // waiting for the database, bGaveUp would already be true when Ring returns.
    QTimer::singleShot(0, fake, [&] {
        bGaveUp = true;
        emit fake->incomingCallRingingStopped("call-1");
    });
    Ring("TEL#x#1#0#9#700");
    EXPECT_FALSE(bGaveUp);
    EXPECT_EQ(Tel().tSIPState, STATE_RINGING);

    // Now the loop runs, and the caller's giving up is handled as an event of its own after the
    // ringing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bGaveUp; }, 5000));
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(Tel().bHasMissedCall);
    // The rows that could not be stored are found in the journal under the name of their stored
    // procedure.
    EXPECT_FALSE(JournalLines().filter(QStringLiteral("spSipStateMachine_v3")).isEmpty());
}

// The agent answers a call whose caller has just gone: a missed call, not an error box.
TEST_F(HostIncomingCallTest, AnsweringAGoneCallerShowsTheMissedCall)
{
    Ring("TEL#x#1");
    // The fake refuses acceptCall and gives the reason below; that reason is what turns the
    // failure into a missed call.
    fake->refused = {"acceptCall"};
    fake->refusal = SipFailure::CallerGaveUp;
    EXPECT_FALSE(ValidateTelephony->Answer());
    EXPECT_TRUE(notifier->messages.isEmpty());
    // The news goes to the tray and not to a message box. Asserted because the next line reads the
    // first entry.
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains("1044 - Chamada perdida do número 5511999990000"));
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(Tel().bHasMissedCall);
}

// The secure-payment IVR paused the agent and sends the customer back: only
// that call, answered, ends the pause.
TEST_F(HostIncomingCallTest, AnsweringASecurePaymentCallLeavesThePause)
{
    QDateTime now(QDate(2026, 12, 14), QTime(10, 0));
    // The clock reads now by reference, so changing the variable moves the time the code sees.
    Clock::SetForTests([&now] { return now; });
    const auto clockBack = qScopeGuard([] { Clock::SetForTests({}); });
    QComboBox cboPause;
    TPauseWidgets widgets;
    widgets.cboPause = &cboPause;
    // The pause code keeps these widgets globally, and they point at the local combo box, so the
    // guard below clears them before it is destroyed.
    SetPauseWidgets(widgets);
    const auto widgetsGone = qScopeGuard([] { SetPauseWidgets({}); });
    // Code, name, kind, active, ..., column 12: the pause takes transfers.
    MyPausas = {};
    MyPausas.vPausa = TBidimensionalStringArray(16);
    // Sixteen cells, one for each column. Counted from 0, column 12 is the S that lets transfers
    // in.
    const QStringList vCells{"120", "Pagamento", "M", "1", "N", "N", "N", "", "N", "", "N", "0", "S", "0", "0", "12"};
    // The array is indexed by column first, so adding a row means appending one cell to each
    // column.
    for (int nColumn = 0; nColumn < vCells.size(); ++nColumn)
        MyPausas.vPausa[nColumn].append(vCells[nColumn]);
    MyPausas.nTotalPausa = 1;
    ASSERT_TRUE(TValidate::SetWindowPause());

    // The pause is taken in two calls: this one with no pause chosen, the next with the name and
    // index selected in the list.
    ASSERT_TRUE(TValidate::PauseControl(QString(), -1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false));
    cboPause.setCurrentIndex(cboPause.findText("Pagamento"));
    ASSERT_TRUE(TValidate::PauseControl("Pagamento", cboPause.currentIndex(), PAUSE_ACTION_PAUSEUNPAUSE, false,
                                        false, false));
    // A transferred call reaches the paused agent too, and leaves the pause alone.
    for (const char *sCallType : {"TRA", "PCI"}) {
        SCOPED_TRACE(sCallType);
        ASSERT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
        now = now.addSecs(60);
        Ring(QString::fromLatin1(sCallType) + "#x#1");
        ASSERT_EQ(Tel().tSIPState, STATE_RINGING);
        ASSERT_TRUE(ValidateTelephony->Answer());
        EXPECT_EQ(MyAppControl.MyPauseControl.tState,
                  QByteArray(sCallType) == "PCI" ? PAUSE_UNPAUSED : PAUSE_PAUSED);
        ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
        // An agent still classifying refuses calls, as BusyAgentRefusesSilently shows, so the
        // second round would not ring without this.
        Tel().bInCallClassification = Tel().bInCallAutoClassification = false;
        ValidateTelephony->SetDoNotDisturb();
    }
}

TEST_F(HostIncomingCallTest, AutoAnswerThatFailsRejectsTheCall)
{
    // With auto answer on, Ring alone takes the call through ringing, the refused acceptCall and
    // the rejection.
    Tel().bInAutoAnswer = true;
    fake->refused = {"acceptCall"};
    Ring("TEL#x#1");
    EXPECT_TRUE(Rejected());
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    // The failed answer is put down to the agent's side, not to the caller.
    EXPECT_EQ(Tel().tCallDisconnectedBy, BY_AGENT);
}

// What the network puts in a display name or a user part never breaks the
// call and never reaches outside the recordings folder.
TEST_F(HostIncomingCallTest, HostileCallersRingAndRecordInsideTheFolder)
{
    Tel().bInRec = true;
    const QString sFolder = folder->Path() + "/Recordings";
    // Parent paths with both kinds of slash, an overlong number, an embedded NUL, quotes and a SIP
    // address, percent-encoded dots, and an empty user.
    const QStringList vHostile = {"../../../etc/passwd", QString("..\\..\\x"), QString(2048, u'9') + "/..",
                                  QString("55") + QChar(0) + "/../x", "\"quoted\" <sip:x@y>", "%2e%2e%2fx", ""};
    for (const QString &sUser : vHostile) {
        // The user text goes in twice, as the last item and as the user part. NaN stands where the
        // operation type is read, and the run of 2048 separators yields only empty items.
        Ring(QString("TEL#\"#abc#NaN#") + QString(2048, u'#') + "#" + sUser, sUser);
        ASSERT_EQ(Tel().tSIPState, STATE_RINGING) << sUser.toStdString();
        ASSERT_TRUE(ValidateTelephony->Answer());
        const QFileInfo recording(Tel().sRecFileName);
        // absolutePath() leaves out the file name, so this compares the folder the recording lands
        // in.
        EXPECT_EQ(recording.absolutePath(), QDir(sFolder).absolutePath()) << Tel().sRecFileName.toStdString();
        EXPECT_FALSE(recording.fileName().contains("..")) << Tel().sRecFileName.toStdString();
        // A NUL would end the path early in system calls that take C strings.
        EXPECT_FALSE(Tel().sRecFileName.contains(QChar(0)));
        ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
        // The classification of each call is not part of this test.
        Tel().bInCallClassification = Tel().bInCallAutoClassification = false;
        ValidateTelephony->SetDoNotDisturb();
    }
}

// Needs no host or database, since RecordingFileName is static and takes all it uses as arguments.
TEST(HostRecordingNameTest, NamesFollowTheCallAndNeverRepeat)
{
    QTemporaryDir folder;
    const QDateTime tStart(QDate(2026, 12, 14), QTime(9, 5, 7));
    // An outgoing name puts the extension first and then the number, with *240 written as
    // VoiceMail. The time follows as day, month, year and then hour, minute, second:
    // 141226-090507.
    EXPECT_EQ(QFileInfo(TVax::RecordingFileName(folder.path(), CALL_OUTGOING, "1001", "*240", tStart)).fileName(),
              "OUT-1001toVoiceMail-141226-090507.wav");
    EXPECT_EQ(QFileInfo(TVax::RecordingFileName(folder.path(), CALL_OUTGOING, "1001", "*2301", tStart)).fileName(),
              "OUT-1001toConference-141226-090507.wav");
    const QString sFirst = TVax::RecordingFileName(folder.path(), CALL_INCOMING_QUEUE, "1001", "+55 (11) 9999", tStart);
    // For an incoming call the caller comes first. Spaces and parentheses are dropped from the
    // number and the plus sign stays.
    EXPECT_EQ(QFileInfo(sFirst).fileName(), "IN-+55119999to1001-141226-090507.wav");
    // The file has to exist on disk, because that is what makes the second name, with the same
    // arguments, end in -2.
    QFile(sFirst).open(QIODevice::WriteOnly);
    const QString sSecond = TVax::RecordingFileName(folder.path(), CALL_INCOMING_QUEUE, "1001", "+55 (11) 9999", tStart);
    EXPECT_EQ(QFileInfo(sSecond).fileName(), "IN-+55119999to1001-141226-090507-2.wav");
    // A caller's number of 2 KB still leaves a file name that can be created.
    QFile longest(TVax::RecordingFileName(folder.path(), CALL_INCOMING_QUEUE, "1001", QString(2048, u'9'), tStart));
    // Common file systems limit a name to 255 bytes or characters, so opening the file shows that
    // the number was shortened enough.
    EXPECT_TRUE(longest.open(QIODevice::WriteOnly)) << longest.fileName().toStdString();
}

// Server commands are taken only from the PBX, as the SIP layer saw the sender.
TEST_F(HostIncomingCallTest, NotifyIsQueuedOnlyFromThePBX)
{
    std::vector<TSIPDataInfo> vQueued;
    // Empties the shared queue of whatever was there before, so that only this test's messages are
    // counted.
    MySIPMsgNotifyFifo.TakeAll(vQueued);
    vQueued.clear();
    emit fake->notifyReceived("NOTIFY one", "127.0.0.9");
    emit fake->notifyReceived("NOTIFY two", "");
    emit fake->notifyReceived("NOTIFY three", "127.0.0.1");
    MySIPMsgNotifyFifo.TakeAll(vQueued);
    ASSERT_EQ(vQueued.size(), 1u);
    EXPECT_EQ(vQueued[0].sMsg, "NOTIFY three");
    // The refused messages are not counted either.
    EXPECT_EQ(MyAppInfo.nCountSIPMsgNotify, 1);
}

// A PBX configured by its name: the senders are compared by address once the
// host has started and looked the name up; a forged sender is still refused,
// and a name that does not resolve is logged.
class HostPbxByNameTest : public HostFixture
{
protected:
    // The names are set between the base's SetUp and the start, because the start looks them up.
    // The master is written in mixed case and with a port, neither of which may spoil the
    // comparison; names under .invalid are reserved and do not resolve.
    void SetUp() override
    {
        HostFixture::SetUp();
        MyLoginConf.sSipProxyMaster = QStringLiteral("LocalHost:5060");
        MyLoginConf.sSipProxySlave = QStringLiteral("pbx.invalid");
        StartRegisteredHost();
        // Both lookups have to be over: the master's address is accepted and the slave's failure
        // is in the log.
        const auto answered = [this] {
            return ValidateTelephony->ValidateOrigin(QStringLiteral("127.0.0.1")) &&
                   !LogLinesWith("The SIP server pbx.invalid does not resolve").isEmpty();
        };
        // Polls for up to 400 times 25 ms, ten seconds, with the event loop running so that the
        // answers can come in.
        for (int n = 0; n < 400 && !answered(); ++n)
            QTest::qWait(25);
        ASSERT_TRUE(answered());
    }

    bool Rejected() const { return fake->calls.contains("rejectCall call-1"); }
};

TEST_F(HostPbxByNameTest, CallsAndCommandsComeOnlyFromItsAddresses)
{
    // This call keeps ringing for the rest of the test, so the calls below meet a busy agent, and
    // their origin is judged by the log and not by the state.
    Ring("TEL#x#1");
    EXPECT_EQ(Tel().tSIPState, STATE_RINGING);
    struct Case {
        const char *sFrom;
        const char *sPeer;
        bool bThePBX;
    };
    // Names and addresses of the PBX are interchangeable in the From header, but the peer must
    // match as well. The last case shows the reverse: a right peer does not make up for a foreign
    // From host.
    const Case cases[] = {
        {"sip:5511@localhost:5060", "127.0.0.1", true},
        {"sip:5511@127.0.0.1:5060", "127.0.0.1", true},
        {"<sip:5511@[::1]:5060>;tag=a", "::1", true},
        {"sip:5511@localhost:5060", "127.0.0.9", false},
        {"sip:5511@pbx.invalid", "127.0.0.9", false},
        {"sip:5511@127.0.0.9:5060", "127.0.0.1", false},
    };
    for (const Case &c : cases) {
        // The log keeps growing, so each case is measured by the lines it adds: none for the PBX,
        // one for a stranger.
        const qsizetype nRefused = LogLinesWith("this is not my SIP Server").size();
        emit fake->incomingCall("call-2", "TEL#x#1", "5511", c.sFrom, "sip:1001@127.0.0.1", c.sPeer);
        EXPECT_EQ(LogLinesWith("this is not my SIP Server").size() - nRefused, c.bThePBX ? 0 : 1)
            << c.sFrom << " " << c.sPeer;
    }
    for (const char *sPeer : {"127.0.0.1", "::1", "::ffff:127.0.0.1", "LOCALHOST"})
        EXPECT_TRUE(ValidateTelephony->ValidateOrigin(QString::fromLatin1(sPeer))) << sPeer;
    // A name that merely begins with the PBX's name is not the PBX, and neither is an empty
    // sender.
    for (const char *sPeer : {"127.0.0.2", "10.0.0.1", "", "pbx.invalid.", "localhost.evil.example"})
        EXPECT_FALSE(ValidateTelephony->ValidateOrigin(QString::fromLatin1(sPeer))) << sPeer;
    // Looked up again at each registration refresh; a failure is logged once.
    MyLoginConf.sSipProxyMaster = QStringLiteral("pbx2.invalid");
    emit fake->reregistering();
    for (int n = 0; n < 400 && LogLinesWith("The SIP server pbx2.invalid does not resolve").isEmpty(); ++n)
        QTest::qWait(25);
    EXPECT_EQ(LogLinesWith("The SIP server pbx2.invalid does not resolve").size(), 1);
    // The slave still does not resolve, yet its line from the start is not repeated.
    EXPECT_EQ(LogLinesWith("The SIP server pbx.invalid does not resolve").size(), 1);
    // The addresses of the former master are gone once the new name has been looked up.
    EXPECT_FALSE(ValidateTelephony->ValidateOrigin(QStringLiteral("127.0.0.1")));
}
