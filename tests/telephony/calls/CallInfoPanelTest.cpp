// The call's panels brought in step with the line: what a call that comes up
// offers for its transfer, the page a ringing or dialled call shows, and what
// the line left free again leaves behind.

#include "TelephonyTabFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/util/time/DayCountDateTime.h"
#include "platform/os/Clock.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/transfers/TelephonyTargetPanels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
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

// The line's registration refresh reports it online again every half minute:
// the agent's available time runs on through it, as one idle period, and
// starts again only after a call.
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
        ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
        EXPECT_EQ(Tel().tIdleStartTime, tStart) << nRefresh;
        EXPECT_TRUE(Tel().bIdleRunning);
    }

    CallFromQueue(QStringLiteral("8"));
    EXPECT_FALSE(Tel().bIdleRunning) << "a call ends the available time";
    tNow = tNow.addSecs(60);
    LineFreed();
    ASSERT_TRUE(ValidateTelephony->SetState(false, false, false));
    EXPECT_EQ(DayCountDateTime::toQDateTime(Tel().tIdleStartTime), tNow) << "and the next one starts when the line is free";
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

} // namespace
