// Transfers over the recording SIP agent and the development database: what
// each transfer sends to the PBX and the history rows it leaves, in order.

#include "HostFixture.h"
#include "TransferRows.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/ConfigInfo.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/transfers/TelephonyTargetPanelHandlers.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"
#include "platform/os/SteadyClock.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

class TransferTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        MyConfigInfo.sXFerSeparator = QStringLiteral("*");
        MyLoginConf.sAgentePais = QStringLiteral("55");
        MyLoginConf.nAgentePerfilTipo = 1;
        MyLoginConf.bFoneSpyAct = true;
        // Columns: extension, name, team code, team name, transfer allowed.
        MyXferGenericExtenConf = {3,
                                  {{"20001", "20002", "20003"},
                                   {"Mariana", "Ana", "Bloqueado"},
                                   {"1", "1", "2"},
                                   {"Vendas", "Vendas", "Suporte"},
                                   {"S", "S", "N"}}};
        MyXferQueueConf = {2, {{"700", "701"}, {"Sales", "Support"}}};
        MyXferChamadasVirtualExtenConf = {1, {{"900"}, {"Virtual One"}, {"QUEUE"}}};
        MyTelephonySpy = {1, {{"20001"}, {"Mariana"}, {"mari"}, {"Disponível"}}};
        StartRegisteredHost();
        // A queue call in progress.
        Tel().tSIPState = STATE_INCALL;
        Tel().tCallDirection = CALL_INCOMING_QUEUE;
        Tel().sNumber = QStringLiteral("5511999990000");
        Tel().nCallDuration = 42;
        Tel().vLinesOpen = {true, false};
        TIncomingCallParametersInfo &params = Tel().MyIncomingCallInfo.MyParams;
        params.sCoreCtrlID = QStringLiteral("123");
        params.sCoreHistID = QStringLiteral("456");
        params.sProtocol = QStringLiteral("P1");
        params.sQueue = QStringLiteral("700");
        fake->busyLines = {0};
    }

    // The transfer's history rows, from the event on.
    QStringList TransferRows() { return TransferSteps(CallHistory()); }

    QString TransferTarget() const
    {
        const QStringList vTransfers = fake->calls.filter(QStringLiteral("transferCall 0 "));
        return vTransfers.isEmpty() ? QString() : vTransfers.first().mid(15);
    }

    // The consulted party answers on line 1.
    void ConsultationAnswers()
    {
        fake->busyLines.insert(1);
        emit fake->connected(1);
    }

    static TTransferCallInfo &Xfer() { return Tel().MyTransferCallInfo; }

    // The panels on a shown window, wired as the program wires them, the
    // swapped one open.
    static void ShowConnected(QWidget &window, TelephonyTargetPanels &panels)
    {
        SetCurrentTargetPanels(&panels);
        ConnectTargetPanels(panels, window);
        window.resize(800, 800);
        window.show();
        panels.pnlTelephonySwappedTransfer->show();
    }

    void SwappedConsultationAnswered(const TelephonyTargetPanels &panels)
    {
        ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(SWAPPED_DIAL, QStringLiteral("11988887777"),
                                                                 QStringLiteral("3")));
        ConsultationAnswers();
        ASSERT_TRUE(panels.optTelephonySwappedTransfer->isEnabled());
    }
};

TEST_F(TransferTest, BlindTransferToAColleagueSendsTheCodeAndRecordsStartStopAndTheAgentsLeg)
{
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_EXTENSION, QStringLiteral("  Ana"), QString()));
    emit fake->transferSucceeded(0);

    const QString sHistID = Xfer().sTransferLastHistID;
    ASSERT_FALSE(sHistID.isEmpty());
    EXPECT_EQ(TransferTarget(), QStringLiteral("sip:806*000*1001*20002*00000000123*%1*5511999990000*P1@127.0.0.1")
                                    .arg(sHistID.toULongLong(), 11, 10, QLatin1Char('0')));
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}));
    const QString sStart = CallHistory().filter("|TEL_XFER_BLIND|START|").value(0);
    EXPECT_TRUE(sStart.endsWith("|START|RMLSIP|806|000|20002|||||456|123|" + sHistID)) << sStart.toStdString();
    EXPECT_TRUE(CallHistory().filter("|PABX|HANGUP|").value(0).endsWith("|PABX|HANGUP||||||||42||123|456"));
}

TEST_F(TransferTest, ADestinationThatMatchesNothingTransfersNothingAndLeavesNoRow)
{
    struct Case {
        TBlindTransferType_OPT tType;
        QString sDest;
    };
    const Case vCases[] = {
        {BLIND_EXTENSION, "Mari"},      // part of a name
        {BLIND_EXTENSION, "An"},        // part of "Ana" and of "Mariana"
        {BLIND_EXTENSION, "Vendas"},    // a team heading
        {BLIND_EXTENSION, "Bloqueado"}, // not open to transfers
        {BLIND_EXTENSION, "2000"},      // part of an extension
        {BLIND_QUEUE, "Sale"},          // a queue typed over
        {BLIND_DIAL, "@;>"},            // nothing to dial
    };
    for (const Case &c : vCases) {
        EXPECT_FALSE(ValidateTelephony->BlindTransfer(c.tType, c.sDest, QStringLiteral("1"))) << c.sDest.toStdString();
    }
    EXPECT_TRUE(TransferTarget().isEmpty());
    EXPECT_TRUE(TransferRows().isEmpty());
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_hist WHERE tovi_core_contatos_ctrl_id "
                                        "= '123' AND id > 0 AND telefone = '5511999990000' AND datahora > now() - "
                                        "INTERVAL 0 SECOND")),
              QStringLiteral("0"));
}

TEST_F(TransferTest, ColleaguesAreMatchedByExtensionOrWholeName)
{
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_EXTENSION, QStringLiteral("20001"), QString()));
    EXPECT_TRUE(TransferTarget().startsWith("sip:806*000*1001*20001*"));
}

TEST_F(TransferTest, ATypedNumberKeepsOnlyDialCharactersInsideTheSipAddress)
{
    const QString vTyped[] = {"11 9999@evil.example", "119999;transport=tcp", "1199>99<sip:x@y", "11\r\nVia: x 9999",
                              "  11 99 99  ", "11%40evil", "+5511#9999*"};
    for (const QString &sTyped : vTyped) {
        fake->calls.clear();
        ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_DIAL, sTyped, QStringLiteral("3"))) << sTyped.toStdString();
        const QString sTarget = TransferTarget();
        static const QRegularExpression safe(QStringLiteral("^sip:[0-9*#+]+\\*P1@127\\.0\\.0\\.1$"));
        EXPECT_TRUE(safe.match(sTarget).hasMatch())
            << sTarget.toStdString();
        EXPECT_TRUE(sTarget.startsWith("sip:805*000*1001*3*")) << sTarget.toStdString();
        emit fake->transferFailed(0, 486, QStringLiteral("Busy Here"));
    }
}

// The caller's number and protocol come from the caller's INVITE: neither
// can end the number inside the Refer-To address.
TEST_F(TransferTest, TheCallersNumberAndProtocolCannotLeaveTheSipAddress)
{
    const QString vHostile[] = {"5511@evil.example", "5511;transport=tcp", "55>11<sip:x@y", "55\r\nVia: x 11",
                                "55%4011", "55 11"};
    for (const QString &sHostile : vHostile) {
        fake->calls.clear();
        Tel().sNumber = sHostile;
        Tel().MyIncomingCallInfo.MyParams.sProtocol = sHostile;
        Tel().tSIPState = STATE_INCALL;
        ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_QUEUE, QStringLiteral("Support"), QString()))
            << sHostile.toStdString();
        static const QRegularExpression safe(QStringLiteral("^sip:[0-9A-Za-z*#+]+@127\\.0\\.0\\.1$"));
        const QString sTarget = TransferTarget();
        EXPECT_TRUE(safe.match(sTarget).hasMatch()) << sTarget.toStdString();
        emit fake->transferFailed(0, 486, QStringLiteral("Busy Here"));
    }
}

TEST_F(TransferTest, ARefusedBlindTransferReportsFailureAndKeepsTheCall)
{
    fake->refused = {QStringLiteral("transferCall")};
    EXPECT_FALSE(ValidateTelephony->BlindTransfer(BLIND_QUEUE, QStringLiteral("Support"), QString()));
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}));
}

TEST_F(TransferTest, AnAttendedTransferJoinedHandsTheCallerToTheConsultedParty)
{
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_VIRTUAL, QStringLiteral("Virtual One"), {}));
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_DIALING);
    EXPECT_TRUE(fake->calls.contains("holdLine 0"));
    EXPECT_EQ(fake->calls.filter(QStringLiteral("connectCall 1 sip:700*004*1001*900*00000000123*")).size(), 1);
    ConsultationAnswers();
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_INCALL);

    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_VIRTUAL, QStringLiteral("Virtual One"), {}));
    // The stack's attended transfer, not the local mix that would keep the agent in.
    EXPECT_TRUE(fake->calls.contains("transferLineToLine 0 1"));
    EXPECT_TRUE(fake->calls.filter("joinLines").isEmpty());
    // Done once the caller reached the consulted party, not when the REFER left.
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_INCALL);
    EXPECT_EQ(TransferRows().filter("STOP"), QStringList());
    emit fake->transferSucceeded(0);
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);
    EXPECT_EQ(Xfer().nLineNumber, -1);
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CONNECT",
                                           "TEL_XFER_ATTENDED|STOP", "PABX|HANGUP"}));
}

// The REFER was accepted, then the caller could not reach the consulted
// party: the customer comes back to the agent and the transfer is a cancel.
TEST_F(TransferTest, AJoinWhoseReferFailsLaterBringsTheCustomerBack)
{
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    ConsultationAnswers();
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    // A second click while the REFER is out sends no second one.
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    EXPECT_EQ(fake->callsOf("transferLineToLine").size(), 1);
    fake->calls.clear();

    emit fake->transferFailed(0, 481, QStringLiteral("Call/Transaction Does Not Exist"));
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);
    EXPECT_EQ(Xfer().nLineNumber, -1);
    EXPECT_TRUE(fake->calls.contains("disconnectCall 1"));
    EXPECT_TRUE(fake->calls.contains("closeLine 1"));
    EXPECT_TRUE(fake->calls.contains("unholdLine 0"));
    EXPECT_FALSE(fake->heldLines.contains(0));
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CONNECT",
                                           "TEL_XFER_ATTENDED|CANCEL"}));

    // A late success of the cancelled REFER changes nothing.
    emit fake->transferSucceeded(0);
    EXPECT_EQ(TransferRows().size(), 3);
}

TEST_F(TransferTest, CancelsWriteOneRowNamingWhoCancelled)
{
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    ConsultationAnswers();
    ASSERT_TRUE(ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QStringLiteral("USER_B")));
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);
    EXPECT_EQ(Xfer().nLineNumber, -1);
    EXPECT_TRUE(fake->calls.contains("disconnectCall 1"));
    EXPECT_TRUE(fake->calls.contains("unholdLine 0"));
    EXPECT_EQ(CallHistory().filter("|TEL_XFER_ATTENDED|CANCEL|RMLSIP|706|000|20001|USER_B|").size(), 1);

    // A refused join cancels once.
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    ConsultationAnswers();
    fake->refused = {QStringLiteral("transferLineToLine")};
    EXPECT_FALSE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Mariana"), {}));
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CONNECT",
                                           "TEL_XFER_ATTENDED|CANCEL", "TEL_XFER_ATTENDED|START",
                                           "TEL_XFER_ATTENDED|CONNECT", "TEL_XFER_ATTENDED|CANCEL"}));
}

TEST_F(TransferTest, ARefusedConsultationBringsTheCustomerBack)
{
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(ATTENDED_EXTENSION, QStringLiteral("Ana"), {}));
    fake->heldLines.insert(0);
    emit fake->requestFailureResponse(1, 486, QStringLiteral("Busy Here"));
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);
    EXPECT_EQ(Xfer().nLineNumber, -1);
    EXPECT_TRUE(fake->calls.contains("unholdLine 0"));
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_ATTENDED|START", "TEL_XFER_ATTENDED|CANCEL"}));
}

// A call out whose ids cannot be read again: the transfer never started, so
// it is neither cancelled on the line nor recorded.
TEST_F(TransferTest, AnAttendedTransferWhoseCallIdsCannotBeReadStartsNothingAndRecordsNothing)
{
    Tel().tCallDirection = CALL_OUTGOING;
    Tel().MyOutgoingCallInfo.sSIPDialExten = QStringLiteral("99999*no-such-dial");
    for (TAttendedOrSwappedTransferType_OPT tType : {ATTENDED_EXTENSION, SWAPPED_EXTENSION}) {
        fake->calls.clear();
        EXPECT_FALSE(ValidateTelephony->AttendedOrSwappedTransfer(tType, QStringLiteral("Ana"), {}));
        EXPECT_EQ(fake->calls, QStringList()) << tType;
        EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);
        EXPECT_EQ(Xfer().nLineNumber, -1);
    }
    EXPECT_EQ(TransferRows(), QStringList());
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
}

TEST_F(TransferTest, ASwappedTransferSwitchesLinesAndMixesAllThreeOnlyWhenAskedTo)
{
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(SWAPPED_DIAL, QStringLiteral("11988887777"),
                                                             QStringLiteral("3")));
    EXPECT_EQ(fake->calls.filter(QStringLiteral("connectCall 1 sip:605*000*1001*3*11988887777*")).size(), 1);
    ConsultationAnswers();
    fake->calls.clear();
    ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(0));
    EXPECT_EQ(fake->calls, QStringList({"unholdLine 0", "holdLine 1"}));
    ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(0)); // already current: nothing
    ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(1));
    ASSERT_TRUE(ValidateTelephony->ChangeSwappedLine(2));
    EXPECT_TRUE(fake->calls.contains("joinLines 0 1"));
    EXPECT_EQ(TransferRows().filter("SWAP_LINE"), QStringList({"TEL_XFER_SWAPPED|SWAP_LINE_1", "TEL_XFER_SWAPPED|SWAP_LINE_2",
                                                         "TEL_XFER_SWAPPED|SWAP_LINE_BOTH"}));
    EXPECT_TRUE(CallHistory().filter("|SWAP_LINE_1|EXTERNO|605|000|3*11988887777|").size() == 1);
}

// The lines refuse the agent's first swap: the option goes back to the line in
// use, and the same choice clicked again swaps the lines.
TEST_F(TransferTest, ASwapTheLinesRefusedShowsTheLineInUseAndIsTriedAgain)
{
    QWidget window;
    TelephonyTargetPanels panels(&window);
    ShowConnected(window, panels);
    SwappedConsultationAnswered(panels);
    QAbstractButton *lineOne = panels.optTelephonySwappedTransferGroup->button(SWAPPED_LINE_1);
    QAbstractButton *lineTwo = panels.optTelephonySwappedTransferGroup->button(SWAPPED_LINE_2);

    fake->refused.insert(QStringLiteral("unholdLine"));
    QTest::mouseClick(lineOne, Qt::LeftButton);
    EXPECT_TRUE(lineTwo->isChecked());

    fake->refused.clear();
    fake->calls.clear();
    QTest::mouseClick(lineOne, Qt::LeftButton);
    EXPECT_TRUE(lineOne->isChecked());
    EXPECT_EQ(fake->calls, QStringList({"unholdLine 0", "holdLine 1"}));
}

// A second consultation of the same call starts on the consulted line: the
// first one's choice of the caller's line is not taken as already made.
TEST_F(TransferTest, ASecondConsultationOfTheCallSwapsBackToTheCallerWhenAsked)
{
    QWidget window;
    TelephonyTargetPanels panels(&window);
    ShowConnected(window, panels);
    QAbstractButton *lineOne = panels.optTelephonySwappedTransferGroup->button(SWAPPED_LINE_1);
    SwappedConsultationAnswered(panels);
    QTest::mouseClick(lineOne, Qt::LeftButton);
    QTest::mouseClick(panels.cmdTelephonySwappedTransferCancel, Qt::LeftButton);
    ASSERT_EQ(Xfer().tTransferState, TRANSFER_NONE);
    ASSERT_TRUE(panels.optTelephonySwappedTransferGroup->button(SWAPPED_LINE_2)->isChecked());

    fake->busyLines.remove(1);
    SwappedConsultationAnswered(panels);
    fake->calls.clear();
    QTest::mouseClick(lineOne, Qt::LeftButton);
    EXPECT_EQ(fake->calls, QStringList({"unholdLine 0", "holdLine 1"}));
    EXPECT_EQ(TransferRows().filter("SWAP_LINE"),
              QStringList({"TEL_XFER_SWAPPED|SWAP_LINE_1", "TEL_XFER_SWAPPED|SWAP_LINE_1"}));
}

// The attended and swapped panels share one kind of target: a number typed on
// the swapped panel after a colleague was chosen on the attended one is never
// dialled from the attended panel's Dial, which consults only what is chosen
// on its own panel.
TEST_F(TransferTest, ADialConsultsOnlyWhatItsOwnPanelShowsChosen)
{
    QWidget window;
    TelephonyTargetPanels panels(&window);
    // The route a typed number is dialled through, chosen on the dial pad.
    MyCentroCustoConf = TCentroCustoConf{1, {{QStringLiteral("31")}, {QStringLiteral("Local")}, {QStringLiteral("Y")}}};
    const auto forgetRoutes = qScopeGuard([] { MyCentroCustoConf = {}; });
    auto *route = new QComboBox(&window);
    route->setObjectName(QStringLiteral("cboTelephonyRoute"));
    route->addItem(QStringLiteral("Local"));
    ShowConnected(window, panels);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto open = [&panels](QWidget *panel) {
        for (QWidget *other : {panels.pnlTelephonyAttendedTransfer, panels.pnlTelephonySwappedTransfer})
            other->setVisible(other == panel);
    };
    // The agent opens the colleagues' list from the keyboard and clicks one.
    const auto chooseColleague = [&panels](const QString &sName) {
        TargetCombo *list = panels.cboTelephonyAttendedTransferExten;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F4);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
        const QModelIndex item = list->model()->index(list->findText(sName), 0);
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, list->view()->visualRect(item).center());
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
    };

    open(panels.pnlTelephonyAttendedTransfer);
    ASSERT_NO_FATAL_FAILURE(chooseColleague(QStringLiteral("  Ana")));
    ASSERT_TRUE(panels.cmdTelephonyAttendedTransferDial->isEnabled());
    open(panels.pnlTelephonySwappedTransfer);
    QTest::mouseClick(panels.txtTelephonySwappedTransferDial, Qt::LeftButton);
    QTest::keyClicks(panels.txtTelephonySwappedTransferDial, QStringLiteral("4002"));
    ASSERT_TRUE(panels.cmdTelephonySwappedTransferDial->isEnabled());

    open(panels.pnlTelephonyAttendedTransfer);
    EXPECT_TRUE(panels.cboTelephonyAttendedTransferExten->currentText().isEmpty());
    QTest::mouseClick(panels.cmdTelephonyAttendedTransferDial, Qt::LeftButton);
    EXPECT_TRUE(fake->calls.filter(QStringLiteral("connectCall 1")).isEmpty()) << fake->calls.join(u'\n').toStdString();
    EXPECT_EQ(Xfer().tTransferState, TRANSFER_NONE);

    ASSERT_NO_FATAL_FAILURE(chooseColleague(QStringLiteral("  Ana")));
    QTest::mouseClick(panels.cmdTelephonyAttendedTransferDial, Qt::LeftButton);
    EXPECT_EQ(fake->calls.filter(QStringLiteral("connectCall 1 sip:706*000*1001*20002*")).size(), 1)
        << fake->calls.join(u'\n').toStdString();
    EXPECT_EQ(TransferRows().join(u' ').toStdString(), "TEL_XFER_ATTENDED|START");
}

TEST_F(TransferTest, AStatusRefreshDuringAConsultationKeepsTheKindAndTheChoices)
{
    QWidget window;
    TelephonyTargetPanels panels(&window);
    SetCurrentTargetPanels(&panels);
    ValidateTelephony->SetWindowTelephonyAttendedTransfer(panels.cboTelephonyAttendedTransferExten);
    panels.cboTelephonyAttendedTransferExten->setCurrentIndex(
        panels.cboTelephonyAttendedTransferExten->findText(QStringLiteral("  Ana")));
    ASSERT_EQ(Xfer().tAttendedOrSwappedTransferType, ATTENDED_EXTENSION);
    ASSERT_TRUE(ValidateTelephony->AttendedOrSwappedTransfer(
        ATTENDED_EXTENSION, panels.cboTelephonyAttendedTransferExten->currentText(), {}));
    panels.txtTelephonySwappedTransferDial->setText(QStringLiteral("1234"));

    ASSERT_TRUE(ValidateTelephony->RefreshTransferExtensionLists());

    EXPECT_EQ(Xfer().tAttendedOrSwappedTransferType, ATTENDED_EXTENSION);
    EXPECT_EQ(panels.cboTelephonyAttendedTransferExten->currentText(), QStringLiteral("  Ana"));
    EXPECT_EQ(panels.txtTelephonySwappedTransferDial->text(), QStringLiteral("1234"));
    ConsultationAnswers();
    ASSERT_TRUE(ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QStringLiteral("USER_B")));
    EXPECT_EQ(CallHistory().filter("|TEL_XFER_ATTENDED|CANCEL|RMLSIP|706|").size(), 1);
}

TEST_F(TransferTest, InteractiveSpyIsRefusedByTheProfileEvenWithItsButtonEnabled)
{
    QWidget window;
    TelephonyTargetPanels panels(&window);
    SetCurrentTargetPanels(&panels);
    Tel().tSIPState = STATE_ONLINE;
    for (int nProfile : {0, 1, 5, 7}) {
        MyLoginConf.nAgentePerfilTipo = nProfile;
        panels.cmdTelephonySpyInteractive->setEnabled(true);
        EXPECT_FALSE(ValidateTelephony->Spy(0, true)) << nProfile;
    }
    EXPECT_TRUE(fake->calls.filter("connectCall").isEmpty());
    for (int nProfile : {2, 3, 4, 6}) {
        MyLoginConf.nAgentePerfilTipo = nProfile;
        EXPECT_TRUE(TValidateTelephony::ProfileMaySpyInteractively()) << nProfile;
    }
}

enum class BlindOutcome { TargetAnswered, TargetBusy, CustomerHungUp, AgentHungUp };

struct BlindOutcomeCase {
    bool bAccepted; // the PBX accepted the REFER (its first NOTIFY) before the outcome
    BlindOutcome tOutcome;
    TSIPState_OPT tState;
    QStringList vRows;
};

class BlindTransferOutcomeTest : public TransferTest, public ::testing::WithParamInterface<BlindOutcomeCase>
{
};

// The REFER's outcome comes while the agent goes on working: the call ends
// only when the caller reached the target; a line that ends once the PBX
// accepted the REFER is a done transfer, and whatever else ends the wait is
// recorded as a cancelled transfer.
TEST_P(BlindTransferOutcomeTest, TheTransferEndsOnItsOutcomeOrOnTheLinesEnd)
{
    const BlindOutcomeCase &c = GetParam();
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_QUEUE, QStringLiteral("Support"), QString()));
    if (c.bAccepted)
        emit fake->transferAccepted(0);
    // Nothing waits: the call is still the agent's and a second click sends nothing.
    EXPECT_EQ(Tel().tSIPState, STATE_INCALL);
    EXPECT_EQ(TransferRows(), QStringList{"TEL_XFER_BLIND|START"});
    EXPECT_FALSE(ValidateTelephony->BlindTransfer(BLIND_QUEUE, QStringLiteral("Support"), QString()));
    EXPECT_EQ(fake->callsOf(QStringLiteral("transferCall")).size(), 1);

    switch (c.tOutcome) {
    case BlindOutcome::TargetAnswered: emit fake->transferSucceeded(0); break;
    case BlindOutcome::TargetBusy: emit fake->transferFailed(0, 486, QStringLiteral("Busy Here")); break;
    case BlindOutcome::CustomerHungUp: fake->endCall(0); break;
    case BlindOutcome::AgentHungUp: ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT)); break;
    }
    // A late word from the PBX changes nothing.
    emit fake->transferSucceeded(0);
    EXPECT_EQ(Tel().tSIPState, c.tState);
    EXPECT_EQ(TransferRows(), c.vRows);
    const QStringList vHistory = CallHistory();
    const QStringList vHangUps = vHistory.filter(QStringLiteral("|TEL_CALL|HANGUP|"));
    EXPECT_EQ(vHangUps.size(), c.tState == STATE_INCALL ? 0 : 1) << vHangUps.join(u'\n').toStdString();
    // However the agent's leg ended, its end comes before the transfer's last row.
    if (!vHangUps.isEmpty()) {
        static const QRegularExpression closing(QStringLiteral(".*\\|TEL_XFER_BLIND\\|(STOP|CANCEL)\\|.*"));
        EXPECT_LT(vHistory.indexOf(vHangUps.first()), vHistory.indexOf(closing)) << vHistory.join(u'\n').toStdString();
    }
    // Only a refusal leaves the agent with a customer to tell about it.
    const bool bNoticed = std::any_of(notifier->trayMessages.cbegin(), notifier->trayMessages.cend(),
                                      [](const auto &shown) { return shown.sText.contains(QStringLiteral("6006 - ")); });
    EXPECT_EQ(bNoticed, c.tOutcome == BlindOutcome::TargetBusy);
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, BlindTransferOutcomeTest,
    ::testing::Values(
        BlindOutcomeCase{false, BlindOutcome::TargetAnswered, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
        BlindOutcomeCase{false, BlindOutcome::TargetBusy, STATE_INCALL,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}},
        BlindOutcomeCase{false, BlindOutcome::CustomerHungUp, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}},
        BlindOutcomeCase{false, BlindOutcome::AgentHungUp, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}},
        BlindOutcomeCase{true, BlindOutcome::TargetAnswered, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
        BlindOutcomeCase{true, BlindOutcome::TargetBusy, STATE_INCALL,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL"}},
        BlindOutcomeCase{true, BlindOutcome::CustomerHungUp, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}},
        BlindOutcomeCase{true, BlindOutcome::AgentHungUp, STATE_ONLINE,
                         {"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|STOP", "PABX|HANGUP"}}));

// An accepted REFER whose final NOTIFY never comes holds back another blind
// transfer of the call only for SIP's transaction timeout; one never accepted
// holds it back until its outcome or the line's end.
TEST_F(TransferTest, AnAcceptedBlindTransferWithoutItsFinalNotifyStopsBlockingAfterTheBound)
{
    qint64 nSteadyMs = 1000000;
    SteadyClock::SetForTests([&nSteadyMs] { return nSteadyMs; });
    const auto restore = qScopeGuard([] { SteadyClock::SetForTests({}); });
    const auto again = [] { return ValidateTelephony->BlindTransfer(BLIND_QUEUE, QStringLiteral("Support"), QString()); };

    ASSERT_TRUE(again());
    nSteadyMs += 600000;
    EXPECT_FALSE(again());
    emit fake->transferAccepted(0);
    nSteadyMs += 31999;
    // A NOTIFY of progress does not start the bound again.
    emit fake->transferAccepted(0);
    EXPECT_FALSE(again());
    nSteadyMs += 1;
    ASSERT_TRUE(again());
    EXPECT_EQ(fake->callsOf(QStringLiteral("transferCall")).size(), 2);
    // The customer stayed with the agent: the first transfer did not happen;
    // the second, never accepted, ends with the line.
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_EQ(TransferRows(), QStringList({"TEL_XFER_BLIND|START", "TEL_XFER_BLIND|CANCEL", "TEL_XFER_BLIND|START",
                                           "TEL_XFER_BLIND|CANCEL"}));
}

} // namespace

namespace {

// A call the secure-payment service was asked to take: the classification it
// sent is the call's only when the service took it.
class SecurePaymentTransferTest : public TransferTest, public ::testing::WithParamInterface<bool>
{
protected:
    QString ClassificationRecords()
    {
        StopBackgroundWork();
        return QueryValue(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(arguments SEPARATOR '\\n'), '') FROM "
                                         "tovi_kytagent_dev_call_log WHERE proc_name = 'spCoreFoneClassificacao_v9' "
                                         "AND id > ") +
                          sFirstRecord);
    }
};

TEST_P(SecurePaymentTransferTest, TheServersClassificationAppliesOnlyOnceTheServiceTookTheCall)
{
    const bool bReached = GetParam();
    Xfer().tBlindTransferType = BLIND_PCI;
    TPCICallInfo &pci = Tel().MyPCICallInfo;
    pci.bInPCICall = true;
    pci.sGenericID = QStringLiteral("7");
    pci.nClassID = 2;
    pci.nClassSubID = 3;
    pci.sClassObs = QStringLiteral("paid by card");
    ASSERT_TRUE(ValidateTelephony->BlindTransfer(BLIND_PCI, QStringLiteral("2491"), QString()));

    if (bReached) {
        emit fake->transferSucceeded(0);
    } else {
        emit fake->transferFailed(0, 486, QStringLiteral("Busy Here"));
        ASSERT_EQ(Tel().tSIPState, STATE_INCALL);
        fake->endCall(0);
    }
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    // Reached: classified at once from the server's values. Refused: the
    // customer came back and the agent's wrap-up classifies the call.
    EXPECT_EQ(ClassificationRecords().contains(QStringLiteral("paid by card")), bReached);
    EXPECT_EQ(Tel().bInCallClassification, !bReached);
}

INSTANTIATE_TEST_SUITE_P(Transfer, SecurePaymentTransferTest, ::testing::Bool());

} // namespace
