// What the commands that hand values to the agent's state and the telephony
// panel read of their variables, and what the agent then sees.

#include "TelephonyPanelFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "login/lock/LockWindows.h"
#include "login/lock/ModalLockWindows.h"
#include "login/pause/PauseWidgets.h"
#include "login/commands/TelephonyPanelWidgets.h"
#include "login/pause/frmPauseExpired.h"
#include "login/lock/frmUnlock.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/commands/ServerCommandBodies.h"

#include <QApplication>
#include <QTimer>

namespace {

using ServerCommandStateTest = TelephonyPanelFixture;

// Sets two fields and leaves the rest of the telephony record as it was, so a test that depends on
// a queue, a protocol or call ids sets those itself. The tests also use it with STATE_ONLINE, to
// place the agent outside a call.
void InCall(TSIPState_OPT tState, TCallDirection_OPT tDirection)
{
    MyAppControl.MyTelephonyInfo.tSIPState = tState;
    MyAppControl.MyTelephonyInfo.tCallDirection = tDirection;
}

// Runs a command's body as the reader hands it on; true when it did its work.
bool RunBody(TServerCommandBody body, const QString &sVariables)
{
    // The body is called directly, so ring, reader and acknowledgement take no part. It reports a
    // failure as a text, so an empty result counts as success.
    return body(TServerCommand{QString(), QStringLiteral("1"), QStringLiteral("1"), sVariables}).isEmpty();
}

TEST_F(ServerCommandStateTest, LogoutCommandWarnsOnlyForActiveTrueInAnyCase)
{
    // The variables come as one text with a '#' before each name and each value. The whole text
    // has to match, so a trailing space, a missing first '#' or an extra last one means no logout.
    // Upper-casing by Unicode rules would turn the dotless i (U+0131) into a plain I, which is why
    // that spelling is tried.
    const struct {
        const char *sVariables;
        bool bLoggedOff;
    } vCases[] = {
        {"#Active#True", true},   {"#ACTIVE#TRUE", true},   {"#aCtIvE#tRuE", true},
        {"#Active#False", false}, {"", false},              {"#Active#True ", false},
        {"Active#True", false},   {"#Active#True#", false}, {"#Active#1", false},
        // Only the letters a to z count as the same in either case.
        {"#act\u0131ve#true", false}, {"#\u017Fctive#true", false},
    };
    for (const auto &c : vCases) {
        // The flag starts as the opposite of what is expected, so the cases without a logout also
        // prove that the body clears it, not merely that it leaves it alone.
        MyLoginAtivo.bDeslogado = !c.bLoggedOff;
        notifier->trayMessages.clear();
        EXPECT_TRUE(RunBody(ServerCommandBodies::VerificaLoginAtivo, QString::fromUtf8(c.sVariables))) << c.sVariables;
        EXPECT_EQ(MyLoginAtivo.bDeslogado, c.bLoggedOff) << c.sVariables;
        // The size is asserted because first() below must not be called on an empty list.
        ASSERT_EQ(notifier->trayMessages.size(), c.bLoggedOff ? 1 : 0) << c.sVariables;
        if (c.bLoggedOff) {
            EXPECT_EQ(notifier->trayMessages.first().sKind, QStringLiteral("warning"));
            EXPECT_TRUE(notifier->trayMessages.first().sText.endsWith(
                QStringLiteral("0048 - Você foi deslogado pelo supervisor.\rO Agente será finalizado.")));
            EXPECT_EQ(notifier->trayMessages.first().nTimeoutMs, 6000);
        }
    }
    // Language 1 selects the English wording. The last case of the loop left the list empty, so
    // last() is the notice of this run.
    nLanguage = 1;
    RunBody(ServerCommandBodies::VerificaLoginAtivo, QStringLiteral("#Active#True"));
    EXPECT_TRUE(notifier->trayMessages.last().sText.endsWith(
        QStringLiteral("0048 - You Logged Out By The Supervisor.\rThe Agent will be closed.")));
    // Put back so that the English wording does not outlast this check.
    nLanguage = 0;
}

TEST_F(ServerCommandStateTest, QueueInfoShowsThreeDigitCountersOnlyWithTheOptionOn)
{
    // The counters are padded to three digits but not cut: 7 gives "007" and 1234 stays "1234".
    // Spaces around a number are dropped. A missing value, a text or a number too large for a
    // 32-bit integer counts as 0, so 99999999999 shows "000". The minus sign stands outside the
    // three digits, so -3 gives "-003".
    const struct {
        bool bShow;
        const char *sVariables;
        const char *sWaiting;
        const char *sAbandoned;
    } vCases[] = {
        {true, "#Waiting#7#Abandoned#0", "007", "000"},
        {true, "#Waiting#1234#Abandoned#5", "1234", "005"},
        {true, "#Waiting# 12 #Abandoned#abc", "012", "000"},
        {true, "#Waiting#", "000", "000"},
        {true, "#Waiting#99999999999#Abandoned#-3", "000", "-003"},
        {false, "#Waiting#7#Abandoned#0", "-", "-"},
    };
    for (const auto &c : vCases) {
        // With the option off the labels must keep this dash, which no counter could produce. The
        // body still reports success then.
        lblQueueWaiting->setText(QStringLiteral("-"));
        lblQueueAbandoned->setText(QStringLiteral("-"));
        MyLoginConf.bFoneExibirClientesEspera = c.bShow;
        EXPECT_TRUE(RunBody(ServerCommandBodies::VerificaEsperaInfo, QString::fromUtf8(c.sVariables)));
        EXPECT_EQ(lblQueueWaiting->text(), QString::fromUtf8(c.sWaiting)) << c.sVariables;
        EXPECT_EQ(lblQueueAbandoned->text(), QString::fromUtf8(c.sAbandoned)) << c.sVariables;
    }
}

TEST_F(ServerCommandStateTest, QueueTimeColoursTheWaitAgainstTheThresholdsOfTheCallsQueue)
{
    // A wait equal to a threshold still belongs to the lower image: with 20 and 40, a wait of 15
    // gives image 0, 40 gives 1 and 41 gives 2. Without a row for the call's queue, or with
    // thresholds that are not numbers, defaults apply, under which 10 gives 0, 15 gives 1 and 31
    // gives 2. Where the queue has two rows, the first does not decide: 15 is under its 20 but
    // over the 5 of the second, and image 1 is expected.
    const struct {
        QList<QStringList> vRows; // FilaCod, KPIt1, KPIt2
        const char *sVariables;
        int nImage;
        const char *sLabel;
    } vCases[] = {
        {{}, "#Time#15", 1, "00:00:15"},
        {{}, "#Time#10", 0, "00:00:10"},
        {{}, "#Time#31", 2, "00:00:31"},
        {{{"500", "20", "40"}}, "#Time#15", 0, "00:00:15"},
        {{{"500", "20", "40"}}, "#Time#41", 2, "00:00:41"},
        {{{"500", "20", "40"}}, "#Time#40", 1, "00:00:40"},
        {{{"600", "20", "40"}}, "#Time#15", 1, "00:00:15"},
        {{{"500", "20", "40"}, {"500", "5", "abc"}}, "#Time#15", 1, "00:00:15"},
        {{{"500", "x", "y"}}, "#Time#31", 2, "00:00:31"},
        {{}, "#Time#abc", 0, "00:00:00"},
        {{}, "", 0, "00:00:00"},
    };
    MyLoginConf.bFoneExibirClientesEspera = true;
    InCall(STATE_INCALL, CALL_INCOMING_QUEUE);
    // The call stays in queue 500 for the whole loop, so the row for queue 600 must be passed over
    // and its case must end like the one without rows.
    MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sQueue = QStringLiteral("500");
    for (const auto &c : vCases) {
        // The table is held by column: the first index is the column and the second the row. The
        // count in front has to agree with the rows appended below, and the three columns grow
        // together so that one index finds the same row in each.
        MyFilaChamadasReceptivas = {static_cast<int>(c.vRows.size()), TBidimensionalStringArray(8)};
        for (const QStringList &row : c.vRows) {
            MyFilaChamadasReceptivas.vFila[0].append(row[0]);
            MyFilaChamadasReceptivas.vFila[2].append(row[1]);
            MyFilaChamadasReceptivas.vFila[3].append(row[2]);
        }
        EXPECT_TRUE(RunBody(ServerCommandBodies::GetTempoEsperaFila, QString::fromUtf8(c.sVariables)));
        EXPECT_EQ(imgAnswerDuration->ImageIndex(), c.nImage) << c.sVariables << " rows " << c.vRows.size();
        EXPECT_EQ(lblAnswerDuration->text(), QString::fromUtf8(c.sLabel)) << c.sVariables;
        // isHidden() asks for the widget's own state, so the check does not depend on whether the
        // window around it is on screen.
        EXPECT_FALSE(imgAnswerDuration->isHidden());
        EXPECT_FALSE(lblAnswerDuration->isHidden());
    }
}

TEST_F(ServerCommandStateTest, QueueTimeOutsideACallOnlyKeepsTheWaitForLater)
{
    // With no call the body succeeds and stores the 45 seconds, but image and label stay as they
    // were before the command.
    InCall(STATE_ONLINE, CALL_NONE);
    EXPECT_TRUE(RunBody(ServerCommandBodies::GetTempoEsperaFila, QStringLiteral("#Time#45")));
    EXPECT_EQ(MyTempoEsperaFila, 45);
    EXPECT_EQ(imgAnswerDuration->ImageIndex(), -1);
    EXPECT_TRUE(lblAnswerDuration->text().isEmpty());

    // In a call with the option off, the wait is painted but stays hidden.
    InCall(STATE_INCALL, CALL_INCOMING_QUEUE);
    // This call is given no wait of its own, so image 2 can come only from the 45 seconds kept
    // above.
    EXPECT_TRUE(TValidate::GetTempoEsperaFila());
    EXPECT_EQ(imgAnswerDuration->ImageIndex(), 2);
    EXPECT_TRUE(imgAnswerDuration->isHidden());
}

TEST_F(ServerCommandStateTest, ProtocolIsShownWithElevenDigitsOnlyDuringOutgoingCalls)
{
    // The number is read as a 32-bit integer and padded with zeros to eleven digits. 99999999999
    // has eleven digits already but does not fit that integer, so it ends as zeros, like a text or
    // a missing value. When the call is not outgoing, or there is no call, nothing is written.
    const struct {
        TSIPState_OPT tState;
        TCallDirection_OPT tDirection;
        const char *sVariables;
        const char *sShown;
    } vCases[] = {
        {STATE_INCALL, CALL_OUTGOING, "#Protocol#123", "00000000123"},
        {STATE_DIALING, CALL_OUTGOING, "#Protocol# 42 ", "00000000042"},
        {STATE_INCALL, CALL_OUTGOING, "#Protocol#abc", "00000000000"},
        {STATE_INCALL, CALL_OUTGOING, "#Protocol#99999999999", "00000000000"},
        {STATE_INCALL, CALL_OUTGOING, "", "00000000000"},
        {STATE_INCALL, CALL_INCOMING_QUEUE, "#Protocol#123", ""},
        {STATE_ONLINE, CALL_OUTGOING, "#Protocol#123", ""},
    };
    for (const auto &c : vCases) {
        InCall(c.tState, c.tDirection);
        // The stored protocol, the label and its tooltip are emptied before each case. Otherwise
        // the last two cases, which expect nothing to be written, would find the zeros of the case
        // before them.
        MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sProtocol.clear();
        lblProtocol->clear();
        lblProtocol->setToolTip(QString());
        const QString sShown = QString::fromUtf8(c.sShown);
        EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaProtocolo, QString::fromUtf8(c.sVariables)));
        EXPECT_EQ(lblProtocol->text(), sShown) << c.sVariables;
        EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sProtocol, sShown) << c.sVariables;
        EXPECT_EQ(lblProtocol->toolTip(), sShown.isEmpty() ? QString() : QStringLiteral("Protocolo: ") + sShown);
    }
    // This tooltip is not cleared in the loop. The last two cases write nothing, so it still shows
    // the protocol of the last case that did, the one with empty variables.
    EXPECT_EQ(lblProtocolDesc->toolTip(), QStringLiteral("Protocolo: 00000000000"));
}

TEST_F(ServerCommandStateTest, ExternalCodeIsStoredTrimmedDuringAnyCall)
{
    // Unlike the protocol, the external code does not depend on the direction: it is stored here
    // while an incoming call is still in the dialing state.
    InCall(STATE_DIALING, CALL_INCOMING_DDR);
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCodigoExterno, QStringLiteral("#Cod#  ABC-17 \t")));
    EXPECT_EQ(txtExternalCod->text(), QStringLiteral("ABC-17"));
    // The list must have grown to 25 entries for index 24 to exist, and the next line reads that
    // index. A longer list, such as the one of 125 below, keeps its size.
    ASSERT_EQ(MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo.size(), 25);
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo[24], QStringLiteral("ABC-17"));

    // A code that looks like markup or SQL stays the text it is.
    InCall(STATE_INCALL, CALL_OUTGOING);
    MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo = QStringList(125, QStringLiteral("v"));
    // The text holds no '#', the separator of the variables, so it arrives as a single value.
    const QString sHostile = QStringLiteral("<b>x</b>' OR '1'='1");
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCodigoExterno, QStringLiteral("#Cod#") + sHostile));
    EXPECT_EQ(txtExternalCod->text(), sHostile);
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo.size(), 125);
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo[24], sHostile);

    // Outside a call the command still reports success but stores nothing, so the field keeps the
    // code from the step before.
    InCall(STATE_ONLINE, CALL_NONE);
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCodigoExterno, QStringLiteral("#Cod#NEW")));
    EXPECT_EQ(txtExternalCod->text(), sHostile);
}

TEST_F(ServerCommandStateTest, ControlIdsReachOutgoingCallsAsPlainText)
{
    // The ids are kept as text and not turned into numbers: spaces around them go, markup stays,
    // and a missing id becomes "0". In the last two cases the command writes nothing, and the "0"
    // is what a new TOutgoingCallInfo holds.
    const struct {
        TSIPState_OPT tState;
        TCallDirection_OPT tDirection;
        const char *sVariables;
        const char *sCtrl;
        const char *sHist;
    } vCases[] = {
        {STATE_INCALL, CALL_OUTGOING, "#Ctrl# 77 #Hist#88", "77", "88"},
        {STATE_DIALING, CALL_OUTGOING, "#Ctrl#5", "5", "0"},
        {STATE_DIALING, CALL_OUTGOING, "", "0", "0"},
        {STATE_INCALL, CALL_OUTGOING, "#Ctrl#<img src=x>#Hist#<b>9</b>", "<img src=x>", "<b>9</b>"},
        {STATE_INCALL, CALL_INCOMING_QUEUE, "#Ctrl#1#Hist#2", "0", "0"},
        {STATE_ONLINE, CALL_OUTGOING, "#Ctrl#1#Hist#2", "0", "0"},
    };
    for (const auto &c : vCases) {
        InCall(c.tState, c.tDirection);
        // Starts from a fresh record, so an id left by the case before cannot pass for this one's.
        MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo = TOutgoingCallInfo{};
        lblCtrlID->clear();
        lblHistID->clear();
        EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCoreCtrlID, QString::fromUtf8(c.sVariables)));
        EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.sCoreCtrlID, QString::fromUtf8(c.sCtrl));
        EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.sCoreHistID, QString::fromUtf8(c.sHist));
        // The labels need an expectation of their own: where the command does not apply, the
        // record holds "0" but the labels stay empty.
        const bool bShown = c.tState != STATE_ONLINE && c.tDirection == CALL_OUTGOING;
        EXPECT_EQ(lblCtrlID->text(), bShown ? QString::fromUtf8(c.sCtrl) : QString()) << c.sVariables;
        EXPECT_EQ(lblHistID->text(), bShown ? QString::fromUtf8(c.sHist) : QString()) << c.sVariables;
    }
    // text() returns the raw string whatever the format, so the checks above would not notice a
    // label that renders "<b>9</b>" in bold. QLabel's default format guesses rich text from such
    // tags, hence the check for plain text.
    EXPECT_EQ(lblCtrlID->textFormat(), Qt::PlainText);
    EXPECT_EQ(lblHistID->textFormat(), Qt::PlainText);
}

TEST_F(ServerCommandStateTest, AnAnnouncedChatReachesTheChatWithItsSixtyFourBitIdsOnlyForRoomsOneToTen)
{
    // The hooks are shared state. They are saved first and put back before the checks, because the
    // replacement writes to the local list by reference and must not outlive it.
    const TModuleHooks saved = CurrentModuleHooks();
    QStringList vAnswered;
    TModuleHooks hooks = saved;
    hooks.ChatAnswer = [&](int nChatPos, qint64 nCtrlID, qint64 nHistID, int nRoom, int nChannelType) {
        vAnswered << QStringLiteral("%1/%2/%3/%4/%5").arg(nChatPos).arg(nCtrlID).arg(nHistID).arg(nRoom).arg(nChannelType);
        return true;
    };
    SetModuleHooks(hooks);
    // 1099511627776 is 2 to the power of 40 and would be lost in a 32-bit integer. An id that is
    // not a number becomes -1 and a missing channel 0. The chat position is the room less one, so
    // rooms 1 and 10 give 0 and 9, while 0, 11 and x do not reach the hook.
    for (const char *sVariables : {"#Room#1#CtrlID#1099511627776#HistID#7#Canal#101", "#Room#10#CtrlID#abc#HistID#6",
                                   "#Room#0#CtrlID#5#HistID#6", "#Room#11#CtrlID#5#HistID#6", "#Room#x#CtrlID#5"})
        RunBody(ServerCommandBodies::NewChatNotify, QString::fromUtf8(sVariables));
    SetModuleHooks(saved);
    EXPECT_EQ(vAnswered, (QStringList{"0/1099511627776/7/1/101", "9/-1/6/10/0"}));
}

TEST_F(ServerCommandStateTest, CommandsSkipControlsTheTabHasNotBuilt)
{
    // An empty set of widgets stands for a tab that has not been built. The bodies must still
    // store their values, as the protocol and the history id below show. The short names such as
    // "#P" also show that a value is found by its place and not by its name.
    SetTelephonyPanelWidgets({});
    MyLoginConf.bFoneExibirClientesEspera = true;
    InCall(STATE_INCALL, CALL_OUTGOING);
    EXPECT_TRUE(RunBody(ServerCommandBodies::VerificaEsperaInfo, QStringLiteral("#W#1#A#2")));
    EXPECT_TRUE(RunBody(ServerCommandBodies::GetTempoEsperaFila, QStringLiteral("#T#20")));
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaProtocolo, QStringLiteral("#P#9")));
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCodigoExterno, QStringLiteral("#C#x")));
    EXPECT_TRUE(RunBody(ServerCommandBodies::AtualizaCoreCtrlID, QStringLiteral("#C#1#H#2")));
    TValidate::UpdateAudioRecordInfo(true);
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sProtocol, QStringLiteral("00000000009"));
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.sCoreHistID, QStringLiteral("2"));
    // The text " Process." is part of the lines that report an error inside a command, so none may
    // turn up here.
    EXPECT_TRUE(LogLinesWith(QStringLiteral(" Process.")).isEmpty());
}

TEST_F(ServerCommandStateTest, RestrictiveUnpauseWithoutTheLockWindowDoesNothing)
{
    TfrmPauseExpired expired;
    frmPauseExpired = &expired;
    EXPECT_TRUE(RunBody(ServerCommandBodies::VerificaPausaRestritiva, {}));
    // Lets work the body may have queued run first, so the checks below also cover what would
    // happen late.
    QCoreApplication::processEvents();
    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
    // A QDialog that was not finished has the result 0.
    EXPECT_EQ(expired.result(), 0);
    frmPauseExpired = nullptr;
}

TEST_F(ServerCommandStateTest, RestrictiveUnpauseReleasesTheWaitingLockWithoutClearingTheServersFlag)
{
    TfrmUnlock unlock;
    TfrmPauseExpired expired;
    frmPauseExpired = &expired;
    // The functions return references to the two local dialogs, which the test goes on owning.
    // That is why the lock windows are set back to empty at the end.
    SetLockWindows(ModalLockWindows([&unlock]() -> TfrmUnlock & { return unlock; },
                                    [&expired]() -> TfrmPauseExpired & { return expired; }));
    QWidget mainWindow;
    TPauseWidgets widgets;
    widgets.frmPrincipal = &mainWindow;
    SetPauseWidgets(widgets);
    mainWindow.show();
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;

    bool bWindowWasUp = false;
    // GenericLockApp does not return until the lock is released, so the command has to be
    // scheduled beforehand and runs inside the lock's own event loop.
    QTimer::singleShot(100, &expired, [&] {
        // Noted at the moment of release. Without it the test could pass although the lock had not
        // been up or had left the main window visible.
        bWindowWasUp = expired.isVisible() && !mainWindow.isVisible();
        EXPECT_TRUE(RunBody(ServerCommandBodies::VerificaPausaRestritiva, {}));
    });
    // Should the command fail to close it, the lock is closed by force.
    QTimer::singleShot(10000, &expired, [&] { expired.done(QDialog::Rejected); });
    EXPECT_TRUE(TValidate::GenericLockApp(LOCKAPP_PAUSE_EXPIREDTIME));

    EXPECT_TRUE(bWindowWasUp);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(expired.isVisible());
    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
    // The lock set the dashboard flag; the release came from the server, which clears it itself.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Before calling UpdatePausaRestritiva")).size(), 1);

    // Widgets, lock windows and the global pointer all refer to locals of this test, so they are
    // reset before those are destroyed.
    SetPauseWidgets({});
    SetLockWindows({});
    frmPauseExpired = nullptr;
}


} // namespace
