// The call's panels brought in step with the line: what a call that comes up
// offers for its transfer, the page a ringing or dialled call shows, and what
// the line left free again leaves behind.

#include "TelephonyTabFixture.h"

#include "config/lists/HelperSQLQueues.h"
#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "core/util/time/DayCountDateTime.h"
#include "platform/os/Clock.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/transfers/TelephonyTargetPanels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace {

class CallInfoPanelTest : public TelephonyTabFixture
{
protected:
    static QStringList Items(const QComboBox *combo)
    {
        QStringList vItems;
        for (int n = 0; n < combo->count(); ++n)
            vItems.append(combo->itemText(n));
        return vItems;
    }

    // A call from the queue comes up, as the SIP host reports it.
    static void CallFromQueue(const QString &sQueue)
    {
        Tel().MyIncomingCallInfo.MyParams.sQueue = sQueue;
        Tel().tCallDirection = CALL_INCOMING_QUEUE;
        Tel().tSIPState = STATE_RINGING;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
        Tel().tSIPState = STATE_INCALL;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
    }

    // The line is free again once the call is over, as the hang-up leaves it.
    static void LineFreed()
    {
        ValidateTelephony->ResetCallVariables();
        Tel().tSIPState = STATE_ONLINE;
        ASSERT_TRUE(ValidateTelephony->UpdateWindowInfo(false));
    }
};

// The line's registration refresh reports it online again every half minute,
// and the keep-alive's own refresh passes through "registering" on its way:
// the agent's available time runs on through both, as one idle period, and
// starts again only after a call; a line that goes offline ends it.
TEST_F(CallInfoPanelTest, TheAvailableTimeRunsOnThroughTheLinesRegistrationRefreshes)
{
    QDateTime tNow(QDate(2026, 12, 17), QTime(9, 0));
    Clock::SetForTests([&tNow] { return tNow; });
    const auto realClock = qScopeGuard([] { Clock::SetForTests(nullptr); });
    Tel().tSIPState = STATE_ONLINE;
    ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
    const double tStart = Tel().tIdleStartTime;
    for (int nRefresh = 1; nRefresh <= 3; ++nRefresh) {
        tNow = tNow.addSecs(35);
        if (nRefresh > 1) {
            Tel().tSIPState = STATE_REGISTERING;
            ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
            Tel().tSIPState = STATE_ONLINE;
        }
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
        EXPECT_EQ(Tel().tIdleStartTime, tStart) << nRefresh;
        EXPECT_TRUE(Tel().bIdleRunning);
        EXPECT_EQ(Tel().sIdleType, QStringLiteral("O")) << nRefresh;
    }

    CallFromQueue(QStringLiteral("8"));
    EXPECT_FALSE(Tel().bIdleRunning) << "a call ends the available time";
    tNow = tNow.addSecs(60);
    LineFreed();
    ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
    EXPECT_EQ(DayCountDateTime::toQDateTime(Tel().tIdleStartTime), tNow) << "and the next one starts when the line is free";

    tNow = tNow.addSecs(20);
    Tel().tSIPState = STATE_OFFLINE;
    ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
    EXPECT_EQ(Tel().sIdleType, QStringLiteral("S")) << "a line gone offline is no available time";
    EXPECT_EQ(DayCountDateTime::toQDateTime(Tel().tIdleStartTime), tNow);
}

TEST_F(CallInfoPanelTest, TheBlindTransferQueuesOfACallLeaveOutItsOwnQueue)
{
    MyXferQueueConf = {3, {{"7", "8", "9"}, {"Vendas", "Suporte", "Cobrança"}}};
    TelephonyTargetPanels *p = CurrentTargetPanels();
    ASSERT_NE(p, nullptr);
    CallFromQueue(QStringLiteral("8"));
    EXPECT_EQ(Items(p->cboTelephonyBlindTransferQueue), (QStringList{"Vendas", "Cobrança"}));
    LineFreed();
    CallFromQueue(QStringLiteral("7"));
    EXPECT_EQ(Items(p->cboTelephonyBlindTransferQueue), (QStringList{"Suporte", "Cobrança"}));
}

TEST_F(CallInfoPanelTest, ARingingOrDialledCallShowsTheCustomerPage)
{
    auto *info = Control<QToolButton>("imgTelephonyCustomerInfo");
    auto *history = Control<QToolButton>("imgTelephonyCustomerInfoHistory");
    for (TSIPState_OPT tState : {STATE_RINGING, STATE_DIALING}) {
        QTest::mouseClick(history, Qt::LeftButton);
        ASSERT_TRUE(history->isChecked());
        Tel().tSIPState = tState;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
        EXPECT_TRUE(info->isChecked()) << tState;
        EXPECT_FALSE(history->isChecked()) << tState;
        LineFreed();
    }
}

// The lead's phones and the agenda chooser of the ended call go with it: the
// slide bar is closed and its ten rows are shown, disabled and empty.
TEST_F(CallInfoPanelTest, AFreedLineLeavesNoLeadPhonesOrAgendaChooserBehind)
{
    CallClassificationPanel *panel = CurrentCallClassificationPanel();
    ASSERT_NE(panel, nullptr);
    CallClassificationSlideBar *bar = panel->pnlTelephonyCallClassificationSlideBar;
    Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 3;
    for (std::size_t n = 0; n < 3; ++n) {
        bar->txtLeadsInfoPhoneValue[n]->setText(QStringLiteral("1198765432%1").arg(n));
        bar->txtLeadsInfoPhoneValue[n]->setEnabled(true);
    }
    bar->optLeadsPhone[5]->hide();
    MyCallClassificationState.bPhoneChanged[1] = true;
    bar->lblTelephonyCallClassificationSchedule->show();
    bar->cboTelephonyCallClassificationSchedule->show();
    bar->show();

    LineFreed();

    // Each step of the clearing is logged, in its order.
    const QStringList vSteps = LogLinesWith(QStringLiteral("UpdateWindowInfo.DoClear"));
    QStringList vNumbers;
    for (const QString &sLine : vSteps)
        vNumbers.append(sLine.section(QStringLiteral("Enable Classification - Step "), 1).section(u' ', 0, 0));
    EXPECT_EQ(vNumbers, (QStringList{"22", "23", "24", "25", "26", "27", "28", "29", "30"}));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList, 0);
    EXPECT_FALSE(MyCallClassificationState.bPhoneChanged[1]);
    EXPECT_TRUE(bar->lblTelephonyCallClassificationSchedule->isHidden());
    EXPECT_TRUE(bar->cboTelephonyCallClassificationSchedule->isHidden());
    EXPECT_FALSE(bar->lblTelephonyCallClassificationPhone->isHidden());
    for (std::size_t n = 0; n < 10; ++n) {
        for (QWidget *control : std::initializer_list<QWidget *>{bar->optLeadsPhone[n], bar->txtLeadsInfoPhoneValue[n]}) {
            EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        }
        // The number's mask keeps its brackets and dash.
        EXPECT_FALSE(bar->txtLeadsInfoPhoneValue[n]->text().contains(QRegularExpression(QStringLiteral("[0-9]")))) << n;
    }
}

// The queue list a call comes up with: its change handler loads a queue's
// classifications only where the call's kind says so, never for the first
// queue the fill happens to add.
TEST_F(CallInfoPanelTest, TheQueueListLoadsClassificationsOnlyForTheQueueTheCallSelects)
{
    MyLoginConf.nEmpresaCod = 1;
    ASSERT_EQ(THelperSQL::GetClassificacaoConf(1), 0);
    // The first queue has no classifications: a handler run for it warns 6045.
    MyFilaChamadasAtivas.vFila = {{"99", "1", "2"}, {"Fila Sem Classes", "Fila Vendas", "Fila Suporte"},
                                  {"False", "False", "False"}};
    MyFilaChamadasAtivas.nTotalFila = 3;
    MyFilaChamadasReceptivas.vFila = {{"99", "1", "2"}, {"Fila Sem Classes", "Fila Vendas", "Fila Suporte"}};
    MyFilaChamadasReceptivas.nTotalFila = 3;
    CallClassificationPanel *panel = CurrentCallClassificationPanel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char *sName;
        bool bAuto;
        bool bIncomingClassified;
        TCallDirection_OPT tDirection;
        TSIPState_OPT tState;
        TMainModuleType_OPT tFrom;
        int nQueue;
        const char *sSelected;
        bool bQueueEnabled;
        int nClassifications;
    };
    const Case vCases[] = {
        {"dialled from the tab, no default queue", false, true, CALL_OUTGOING, STATE_DIALING, MODULE_TELEPHONY, 0, "",
         true, 0},
        {"dialled from a lead of queue 2", false, true, CALL_OUTGOING, STATE_DIALING, MODULE_CRM_LEADS, 2,
         "Fila Suporte", true, 3},
        {"direct number", false, true, CALL_INCOMING_DDR, STATE_INCALL, MODULE_TELEPHONY, 0, "", true, 0},
        {"queue 1, incoming classified", false, true, CALL_INCOMING_QUEUE, STATE_INCALL, MODULE_TELEPHONY, 0,
         "Fila Vendas", false, 2},
        {"queue 1, incoming not classified", false, false, CALL_INCOMING_QUEUE, STATE_INCALL, MODULE_TELEPHONY, 0,
         "Fila Vendas", false, 0},
        {"queue 1, automatic", true, true, CALL_INCOMING_QUEUE, STATE_INCALL, MODULE_TELEPHONY, 0, "Fila Vendas", false,
         0},
    };
    for (const Case &c : vCases) {
        MyLoginConf.bFoneClassificacaoAutoAct = c.bAuto;
        MyLoginConf.bFoneClassificacaoSainteAct = true;
        MyLoginConf.bFoneClassificacaoEntranteAct = c.bIncomingClassified;
        notifier->trayMessages.clear();
        Tel().tCallDirection = c.tDirection;
        Tel().MyIncomingCallInfo.MyParams.sQueue = QStringLiteral("1");
        Tel().MyOutgoingCallInfo.tDialedFromModule = c.tFrom;
        Tel().MyOutgoingCallInfo.nQueue = c.nQueue;
        Tel().tSIPState = c.tState;
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false)) << c.sName;

        EXPECT_EQ(panel->cboTelephonyCallClassQueue->currentText(), QString::fromUtf8(c.sSelected)) << c.sName;
        EXPECT_EQ(panel->cboTelephonyCallClassQueue->isEnabled(), c.bQueueEnabled) << c.sName;
        EXPECT_EQ(panel->cboTelephonyCallClassClassification->count(), c.nClassifications) << c.sName;
        EXPECT_EQ(panel->cboTelephonyCallClassClassification->isEnabled(), c.nClassifications > 0) << c.sName;
        EXPECT_TRUE(notifier->trayMessages.isEmpty())
            << c.sName << ": " << notifier->trayMessages.value(0).sText.toStdString();
        LineFreed();
    }
    MyLoginConf.bFoneClassificacaoAutoAct = false;
}

// A consultation target the agent typed on one call's attended or swapped
// panel, and never dialled, is not offered on the next call's panel.
TEST_F(CallInfoPanelTest, TheNextCallsConsultationPanelsHoldNothingOfTheLastCall)
{
    TelephonyTargetPanels *p = CurrentTargetPanels();
    ASSERT_NE(p, nullptr);
    Tel().bAttendedTransferEnabled = true;
    Tel().bSwappedTransferEnabled = true;
    struct TPanel {
        const char *sButton;
        QWidget *panel;
        QLineEdit *typed;
        QPushButton *dial;
    };
    const TPanel vPanels[] = {
        {"imgTelephonyAttendedTransfer", p->pnlTelephonyAttendedTransfer, p->txtTelephonyAttendedTransferDial,
         p->cmdTelephonyAttendedTransferDial},
        {"imgTelephonySwappedTransfer", p->pnlTelephonySwappedTransfer, p->txtTelephonySwappedTransferDial,
         p->cmdTelephonySwappedTransferDial},
    };
    for (const TPanel &c : vPanels) {
        auto *button = Control<IndexedImage>(c.sButton);
        ASSERT_NE(button, nullptr);
        button->setEnabled(true);
        CallFromQueue(QStringLiteral("7"));
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(c.panel->isVisible()) << c.sButton;
        QTest::mouseClick(c.typed, Qt::LeftButton);
        QTest::keyClicks(c.typed, QStringLiteral("20002"));
        ASSERT_TRUE(c.dial->isEnabled()) << c.sButton;
        QTest::mouseClick(button, Qt::LeftButton);
        LineFreed();

        CallFromQueue(QStringLiteral("7"));
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(c.panel->isVisible()) << c.sButton;
        EXPECT_TRUE(c.typed->text().isEmpty()) << c.sButton;
        EXPECT_FALSE(c.dial->isEnabled()) << c.sButton;
        QTest::mouseClick(button, Qt::LeftButton);
        LineFreed();
    }
}

// The search of the customer's history that the agent filled in during a call
// is gone when the next call comes: its value, class, field and extra rows.
// The field is the fixed "Telefone" again, as at the first call, though a
// custom field of the screen pop bears the same caption.
TEST_F(CallInfoPanelTest, TheNextCallsHistorySearchHoldsNothingOfTheLastCaller)
{
    TelephonyCustomerHistoryPanel *history = CurrentCustomerHistoryPanel();
    ASSERT_NE(history, nullptr);
    history->FillSearchFields({QStringLiteral("Telefone")});
    auto *value = history->findChild<QLineEdit *>(QStringLiteral("txtTelephonyCustomerInfoHistorySearchValueValue"));
    auto *field = history->findChild<QComboBox *>(QStringLiteral("cboTelephonyCustomerInfoHistorySearchFieldValue"));
    ASSERT_TRUE(value && field);
    QWidget *form = value->parentWidget();
    const auto boxes = [form] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form->findChildren<QLineEdit *>().size();
    };
    const qsizetype nBoxes = boxes();
    const QString sPhone = field->currentText();

    field->setCurrentIndex(field->findText(QStringLiteral("Nome")));
    QTest::keyClicks(value, QStringLiteral("Mariana"));
    QTest::mouseClick(history->findChild<QPushButton *>(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd")),
                      Qt::LeftButton);
    ASSERT_GT(boxes(), nBoxes);

    LineFreed();

    EXPECT_TRUE(value->text().isEmpty());
    EXPECT_EQ(field->currentText(), sPhone);
    EXPECT_EQ(field->currentIndex(), 5) << "the custom field of that caption, not the fixed item";
    EXPECT_EQ(boxes(), nBoxes);
}

// The customer's history read for a call and held up by the database ends
// after the call did: the freed line's lists stay empty and stop waiting,
// instead of showing the last caller's history.
TEST_F(CallInfoPanelTest, AHistoryReadThatEndsAfterItsCallBringsNothingBack)
{
    // The demo company, whose customer has calls on the number.
    const int nCompany = MyLoginConf.nEmpresaCod;
    const int nLimit = MyLoginConf.nFoneAgenteHistoricoQtd;
    const auto restore = qScopeGuard([&] {
        MyLoginConf.nEmpresaCod = nCompany;
        MyLoginConf.nFoneAgenteHistoricoQtd = nLimit;
    });
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.nFoneAgenteHistoricoQtd = 50;
    TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
    calls.vServices.clear();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("history-hold"));
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(DatabasePort());
        db.setDatabaseName(DatabaseName());
        db.setUserName(QStringLiteral("vnKytAgent"));
        db.setPassword(qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58")));
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        CallFromQueue(QStringLiteral("1"));
        TCustomerHistoryRequest request;
        request.tModule = MODULE_TELEPHONY;
        request.sPhoneNumber = QStringLiteral("11987654321");
        ASSERT_TRUE(TValidate::GetTelephonyCustomerHistory(request));
        QTest::qWait(300);
        LineFreed();
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history-hold"));
    ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
    QCoreApplication::processEvents();

    EXPECT_TRUE(calls.vServices.isEmpty());
    EXPECT_EQ(calls.nTotal, 0);
    EXPECT_FALSE(calls.bUpdating);
}

// The tab dressed for the agent's language at login shows neither the custom
// form's image nor the phones' image beside the sub-classification: only a
// sub-classification that has a form or phones brings them.
TEST_F(CallInfoPanelTest, TheDressedTabShowsNoImageBesideTheSubClassification)
{
    tab->SetWindowLanguage();
    CallClassificationPanel *panel = CurrentCallClassificationPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->imgTelephonyCallClassSubClassificationExecute->isHidden());
    EXPECT_TRUE(panel->imgTelephonyCallClassificationPhoneOpen->isHidden());
}

} // namespace
