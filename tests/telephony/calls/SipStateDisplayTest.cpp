/*
 * Drives the line through its states by writing the shared telephony record and calling SetState
 * or SetRingMode, then checks what the agent sees and what is stored. The visible side is the
 * status text, panel colour, toolbar image, caller name and ringing panel; the stored side is the
 * call log record and, when switched on, the web hook line. SetState takes its input from the
 * record, so each test must fill the record before the call. Records and log lines pile up within
 * a test, which is why the tests read the last one, count them or skip the earlier ones.
 */
#include "TelephonyTabFixture.h"

#include "core/records/ConfigListsIntegrations.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace {

using SipStateDisplayTest = TelephonyTabFixture;

// These are compared exactly with the panel's Window colour. One blue covers talking, wrap-up and
// most failed dials, so the colour alone does not tell those states apart; the status text does.
const QColor clBlack(0x00, 0x00, 0x00);
const QColor clGreen(0x04, 0xC2, 0x23);
const QColor clBlue(0x40, 0x67, 0xA3);
const QColor clRed(0xF7, 0x63, 0x4B);
const QColor clAmber(0xE6, 0xA1, 0x29);

// Leading fields shared by the expected records. It ends with a separator, so the state code can
// be appended directly.
const QString sOrganisation = QStringLiteral("20917|31|32|33|34|35|");

// An answered queue call ended by the other party, as the record reads it.
void IncomingQueueCall()
{
    // Incoming and outgoing parts are filled together on purpose: even for an incoming call the
    // dial status 404 is read from the outgoing part, while the ids and the queue come from the
    // incoming one.
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.sNumber = QStringLiteral("5511988887777");
    tel.tCallDirection = CALL_INCOMING_QUEUE;
    tel.tCallDisconnectedBy = BY_REMOTE;
    tel.MyOutgoingCallInfo.nSIPDialStatusCode = 404;
    tel.MyOutgoingCallInfo.sCustomerCustomCode = QStringLiteral("C77");
    tel.MyIncomingCallInfo.MyParams.nOperationType = 3;
    tel.MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("9001");
    tel.MyIncomingCallInfo.MyParams.sCoreHistID = QStringLiteral("9002");
    tel.MyIncomingCallInfo.MyParams.sQueue = QStringLiteral("700");
}

// One row of input and expected result. The classification flag and the transfer state are varied
// only with STATE_ONLINE, where they change what a free line looks like.
struct StateCase {
    const char *sName;
    TSIPState_OPT tState;
    bool bInCallClassification;
    TTransferState_OPT tTransfer;
    const char *sStatus;
    QColor clPanel;
    int nToolbarImage;
    int nRecorded;
};

TEST_F(SipStateDisplayTest, EachLineStateIsPaintedAndRecordedWithItsCodeAndTheCallsValues)
{
    // STATE_ONLINE has five rows because the state alone does not decide the result. Wrap-up
    // changes both look and code (10 instead of 1); a transfer that is talking, or that A left,
    // changes only the look; a transfer still dialling changes neither. The 404 in the dial error
    // text comes from the call's dial status code.
    const std::vector<StateCase> vCases{
        {"none", STATE_NONE, false, TRANSFER_NONE, "Ramal Reconectando", clBlack, 0, 0},
        {"online", STATE_ONLINE, false, TRANSFER_NONE, "Disponível", clGreen, 0, 1},
        {"wrap-up", STATE_ONLINE, true, TRANSFER_NONE, "Classificando", clBlue, 14, 10},
        {"transfer talking", STATE_ONLINE, false, TRANSFER_INCALL, "Aguardando Desligar", clBlue, 14, 1},
        {"transfer, A left", STATE_ONLINE, false, TRANSFER_INCALL_A_ABORT, "Aguardando Desligar", clBlue, 14, 1},
        {"transfer dialling", STATE_ONLINE, false, TRANSFER_DIALING, "Disponível", clGreen, 0, 1},
        {"offline", STATE_OFFLINE, false, TRANSFER_NONE, "Ramal Reconectando", clRed, 0, 2},
        {"registering", STATE_REGISTERING, false, TRANSFER_NONE, "Ramal Reconectando", clRed, 0, 3},
        {"in call", STATE_INCALL, false, TRANSFER_NONE, "Em Atendimento", clBlue, 14, 4},
        {"dialling", STATE_DIALING, false, TRANSFER_NONE, "Discando", clAmber, 14, 5},
        {"busy", STATE_DIAL_BUSY, false, TRANSFER_NONE, "Destino Ocupado", clBlue, 14, 6},
        {"no answer", STATE_DIAL_NOANSWER, false, TRANSFER_NONE, "Destino Não Atende", clBlue, 14, 7},
        {"dial error", STATE_DIAL_ERROR, false, TRANSFER_NONE, "Falha na Discagem (404)", clBlue, 14, 8},
        {"ringing", STATE_RINGING, false, TRANSFER_NONE, "Chamando", clAmber, 14, 9},
    };
    // Filled once, before the loop: each record must repeat these values, so SetState may not
    // alter them from one state to the next.
    IncomingQueueCall();
    auto *status = Control<QLabel>("lblTelephonyCallInfoStatus");
    auto *panel = Control("pnlTelephonyCallStatus");
    for (const StateCase &c : vCases) {
        SCOPED_TRACE(c.sName);
        // All three inputs are written in each round because the record is shared; otherwise the
        // wrap-up flag of one row would carry over into the next.
        Tel().tSIPState = c.tState;
        Tel().bInCallClassification = c.bInCallClassification;
        Tel().MyTransferCallInfo.tTransferState = c.tTransfer;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));

        // The expected texts are plain char strings with accents, such as "Disponível", so they
        // have to be decoded as UTF-8.
        EXPECT_EQ(status->text(), QString::fromUtf8(c.sStatus));
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.clPanel);
        EXPECT_EQ(toolbarImage->ImageIndex(), c.nToolbarImage);
        // Who ended the call travels only with the start of the wrap-up.
        const QString sEndedBy = c.nRecorded == 10 ? QStringLiteral("2") : QString();
        // The newest record is the last one. The assertion guards constLast, which must not be
        // called on an empty list.
        const QStringList vRecords = SipStateRecords();
        ASSERT_FALSE(vRecords.isEmpty());
        // For the wrap-up row this gives
        // 20917|31|32|33|34|35|10|5511988887777|404|3|2||9001|9002|700; in the other rows the
        // field holding the 2 stays empty.
        EXPECT_EQ(vRecords.constLast(), sOrganisation + QString::number(c.nRecorded) +
                                                     QStringLiteral("|5511988887777|404|3|") + sEndedBy +
                                                     QStringLiteral("||9001|9002|700"));
    }
    // Exactly one record for each SetState call, so a state that wrote twice or not at all fails
    // here even if its last record looked right.
    EXPECT_EQ(SipStateRecords().size(), static_cast<qsizetype>(vCases.size()));
}

TEST_F(SipStateDisplayTest, WithTelephonyOffTheToolbarKeepsItsImageForFreeStates)
{
    // Brings the image to 14 first. With telephony on, the free states would set it to 0, so a 14
    // afterwards proves that it was left alone.
    Tel().tSIPState = STATE_INCALL;
    ValidateTelephony->SetState(false, false, false);
    MyLoginConf.bFoneAct = false;
    for (TSIPState_OPT tState : {STATE_ONLINE, STATE_OFFLINE, STATE_NONE}) {
        Tel().tSIPState = tState;
        ValidateTelephony->SetState(false, false, false);
        EXPECT_EQ(toolbarImage->ImageIndex(), 14) << tState;
    }
}

TEST_F(SipStateDisplayTest, TheEndOfAWrapUpIsRecordedBeforeTheNewState)
{
    Tel().tSIPState = STATE_ONLINE;
    // The third argument asks for the end of the wrap-up to be recorded too: one call writes code
    // 11 and then code 1 for the free line. The order matters to whoever reads the log in
    // sequence.
    ValidateTelephony->SetState(false, false, true);
    const QStringList vRecords = SipStateRecords();
    ASSERT_EQ(vRecords.size(), 2);
    EXPECT_TRUE(vRecords[0].startsWith(sOrganisation + QStringLiteral("11|")));
    EXPECT_TRUE(vRecords[1].startsWith(sOrganisation + QStringLiteral("1|")));
}

// Quotes, backslashes, comment and statement breakers, line ends and a
// 2 KB number: each arrives as it was, so none of it ran as SQL.
TEST_F(SipStateDisplayTest, HostileCallValuesReachTheRecordOnlyAsValues)
{
    // 2048 digits plus the quote appended below make 2049 characters, so a shortened value would
    // fail the comparison as well.
    const QString sLongNumber = QString(2048, u'9');
    const QStringList vHostile{sLongNumber + QStringLiteral("'"),
                               QStringLiteral("x'); DROP TABLE tovi_kytagent_dev_call_log; --"),
                               QStringLiteral("\\' OR '1'='1"),
                               QStringLiteral("a\\\\b\"c\r\nd\x1a /* e"),
                               QStringLiteral("ação ' ` ; #")};
    // A ringing incoming call makes the record take its ids and queue from the incoming part,
    // which is where the test puts three of the values.
    Tel().tSIPState = STATE_RINGING;
    Tel().tCallDirection = CALL_INCOMING_DDR;
    Tel().sNumber = vHostile[0];
    Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = vHostile[1];
    Tel().MyIncomingCallInfo.MyParams.sCoreHistID = vHostile[2];
    Tel().MyIncomingCallInfo.MyParams.sQueue = vHostile[3];
    Tel().MyOutgoingCallInfo.sCustomerCustomCode = vHostile[4];
    ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));

    const QStringList vRecords = SipStateRecords();
    ASSERT_EQ(vRecords.size(), 1);
    // The fields between the number and the ids were never set and show their defaults: dial
    // status 0, operation type -1, then empty ones. The customer code is not part of this text.
    EXPECT_EQ(vRecords[0], sOrganisation + QStringLiteral("9|") + vHostile[0] + QStringLiteral("|0|-1|||") +
                               vHostile[1] + u'|' + vHostile[2] + u'|' + vHostile[3]);
    // The comparison yields 1 only if the table still exists and holds rows.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) > 0 FROM tovi_kytagent_dev_call_log")), QStringLiteral("1"));
}

TEST_F(SipStateDisplayTest, TheWebHookGetsEveryRecordedStateOnlyWhenSwitchedOn)
{
    IncomingQueueCall();
    // The check relies on the log line about the sending, so no server has to answer at this
    // address.
    MyWebhookConf.vWebhook[2] = QStringLiteral("http://127.0.0.1:") + QString::number(ClosedPort()) +
                                QStringLiteral("/hook");
    for (bool bWebhookAct : {false, true}) {
        SCOPED_TRACE(bWebhookAct);
        MyLoginConf.bWebhookAct = bWebhookAct;
        // The log keeps growing over both rounds. Counting the lines beforehand lets mid() return
        // only those written in this round.
        const qsizetype nBefore = LogLinesWith(QStringLiteral("Information Sent to WS")).size();
        Tel().tSIPState = STATE_ONLINE;
        ValidateTelephony->SetState(false, false, true);
        const QStringList vSent = LogLinesWith(QStringLiteral("Information Sent to WS")).mid(nBefore);
        ASSERT_EQ(vSent.size(), bWebhookAct ? 2 : 0);
        if (!bWebhookAct)
            continue;
        // The line for code 11 carries the customer code as UID and the party who ended the call
        // as 2, the value of BY_REMOTE.
        EXPECT_TRUE(vSent[0].contains(QStringLiteral("sThreadParamSIPState::11; sThreadParamUID::C77; "
                                                     "sThreadParamDialStatus::404; sThreadParamPhoneNumber::"
                                                     "5511988887777; sThreadParamCoreCtrlID::9001; "
                                                     "sThreadParamDisconnectedBy::2;")))
            << vSent[0].toStdString();
        EXPECT_TRUE(vSent[1].contains(QStringLiteral("sThreadParamSIPState::1;")));
    }
    // Two rounds with two records each: the call log is written whether or not the web hook is on.
    EXPECT_EQ(SipStateRecords().size(), 4);
}

TEST_F(SipStateDisplayTest, AColleaguesNameShowsUnderARaisedStatusWhileTheCallRingsOrIsAnswered)
{
    auto *status = Control<QLabel>("lblTelephonyCallInfoStatus");
    auto *caller = Control<QLabel>("lblTelephonyCallInfoFromAgent");
    Tel().MyIncomingCallInfo.sAgentToAgentUserName = QStringLiteral("Maria Souza");
    // Both states must make room for the name: the status moves up to y 2 and shrinks to 14
    // points, so that the caller fits below it.
    for (TSIPState_OPT tState : {STATE_RINGING, STATE_INCALL}) {
        Tel().tSIPState = tState;
        ValidateTelephony->SetState(false, false, false);
        EXPECT_FALSE(caller->isHidden());
        EXPECT_EQ(caller->text(), QStringLiteral("Maria Souza"));
        EXPECT_EQ(status->y(), 2);
        EXPECT_EQ(status->font().pointSize(), 14);
    }

    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_TRUE(caller->isHidden());
    EXPECT_EQ(status->font().pointSize(), 16);
    // The label's height depends on the font, so its centre is tested instead of its top. A height
    // of 30 would need a y of about 10; the tolerance of 1 absorbs rounding to whole pixels.
    EXPECT_NEAR(status->y() + status->height() / 2.0, 25, 1);

    // A name made only of blanks counts as no name, even in a state that would otherwise show it.
    Tel().MyIncomingCallInfo.sAgentToAgentUserName = QStringLiteral("   ");
    Tel().tSIPState = STATE_RINGING;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_TRUE(caller->isHidden());
}

TEST_F(SipStateDisplayTest, OnlyLeavingTheFreeStateForgetsAMissedCall)
{
    // The flag has to survive a SetState that finds the line free, or the agent would never see
    // it; the next state, ringing, clears it.
    Tel().bHasMissedCall = true;
    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(true, false, false);
    EXPECT_TRUE(Tel().bHasMissedCall);
    Tel().tSIPState = STATE_RINGING;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_FALSE(Tel().bHasMissedCall);
}

// The notice in the agent's language: a Spanish agent was told in Portuguese.
TEST_F(SipStateDisplayTest, TheRingingPanelShowsWhileACallWaitsAndIsAnnouncedWhenConfigured)
{
    auto *ringing = Control("pnlTelephonyCallRinging");
    // The language is a global, so it is saved here and put back after the loop for the tests that
    // follow.
    const int nLanguageBefore = nLanguage;
    const struct {
        int nLanguage;
        const char *sNotice;
    } vCases[] = {{0, "Nova chamada recebida (Atendimento Manual)!"},
                  {1, "New call received (manual answer)!"},
                  {2, "¡Nueva llamada recibida (Atención Manual)!"}};
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // The panel appears in both rounds; the setting only decides whether a tray message comes
        // with it.
        for (bool bPopup : {false, true}) {
            SCOPED_TRACE(c.sNotice);
            MyAppControl.MyNotifications.bFonePopupInfoAct = bPopup;
            // Emptied in each round, so that the size below counts only this round's messages.
            notifier->trayMessages.clear();
            ASSERT_TRUE(ValidateTelephony->SetRingMode(true));
            EXPECT_FALSE(ringing->isHidden());
            ASSERT_EQ(notifier->trayMessages.size(), bPopup ? 1 : 0);
            if (bPopup)
                EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QString::fromUtf8(c.sNotice)));
            // Ends the ringing in each round, which also ensures that the next round starts from a
            // hidden panel.
            ValidateTelephony->SetRingMode(false);
            EXPECT_TRUE(ringing->isHidden());
        }
    }
    nLanguage = nLanguageBefore;
}

// The classification panel comes with the wrap-up; a stand-in with its
// controls shows that each is kept to the panel's bottom edge.
TEST_F(SipStateDisplayTest, RingingKeepsTheClassificationControlsOnTheirPanelsBottomEdge)
{
    // The controller is handed none of these widgets, so object names and parentage are what
    // identify them. Being children of the tab, they are also deleted with it.
    auto *panel = new QWidget(tab);
    panel->setObjectName(QStringLiteral("pnlTelephonyCallClassification"));
    panel->setGeometry(0, 0, 274, 300);
    auto *memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("memTelephonyCallClassObservation"));
    memo->setGeometry(5, 100, 185, 40);
    auto *check = new QCheckBox(panel);
    check->setObjectName(QStringLiteral("chkTelephonyCallClassAskRecording"));
    check->setGeometry(5, 10, 150, 20);
    auto *save = new QPushButton(panel);
    save->setObjectName(QStringLiteral("cmdTelephonyCallClassSave"));
    save->setGeometry(180, 10, 80, 25);

    ASSERT_TRUE(ValidateTelephony->SetRingMode(true));
    // The memo keeps its top at 100 and grows from 40 to 165, ending 35 above the panel's edge.
    // The check box moves to 273 and the button to 270, leaving 7 and 5 below them.
    EXPECT_EQ(memo->height(), 300 - 100 - 35);
    EXPECT_EQ(check->y(), 300 - 20 - 7);
    EXPECT_EQ(save->y(), 300 - 25 - 5);
}

} // namespace
