// A call with a lead: the screen pop reads the lead's phones for the
// classification panel, and the lead icon opens the lead through the leads
// module, or says why not.
#include "ScreenPopFixture.h"

#include "login/agentday/ModuleHooks.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "support/WindowClicks.h"

#include <QTest>
#include <QToolButton>

namespace {

class ScreenPopLead : public ScreenPopFixture
{
protected:
    void TearDown() override
    {
        SetModuleHooks({});
        ScreenPopFixture::TearDown();
    }

    // The leads module as the start-up installs it; lead 520001, the demo
    // call's lead, is the only one it knows, with two phones.
    void InstallLeads()
    {
        TModuleHooks hooks;
        hooks.GetLeadPhoneList = [this](const QString &sLeadID, TGenericLeadsPhoneList &phones) {
            phoneReads.append(sLeadID);
            if (sLeadID.toLongLong() == 520001) {
                phones.nTotalLeadsPhoneList = 2;
                phones.vLeadsPhoneListValue[0] = {QStringLiteral("71"), QStringLiteral("Y"), QStringLiteral("11960000001")};
                phones.vLeadsPhoneListValue[1] = {QStringLiteral("72"), QStringLiteral("Y"), QStringLiteral("1133960001")};
            }
            return true;
        };
        hooks.GetGenericLead = [](TOpenGenericLead &lead, const QString &sLeadID) {
            if (sLeadID.toLongLong() != 520001)
                return false;
            lead.sLeadID = QStringLiteral("0000520001");
            return true;
        };
        hooks.OpenLeadView = [this](const TOpenGenericLead &lead) {
            opened.append(lead.sLeadID);
            return true;
        };
        SetModuleHooks(std::move(hooks));
    }

    void DoubleClickLeadIcon()
    {
        WindowClicks::DoubleClick(Control<QToolButton>("imgTelephonyCustomerInfoLead"));
    }

    QStringList phoneReads;
    QStringList opened;
};

TEST_F(ScreenPopLead, TheCallsLeadGetsItsPhonesAndItsIconOpensIt)
{
    InstallLeads();
    PopIncomingCall(QStringLiteral("520001"));
    auto *icon = Control<QToolButton>("imgTelephonyCustomerInfoLead");
    ASSERT_TRUE(icon->isEnabled());
    EXPECT_TRUE(icon->toolTip().contains(QStringLiteral("520001)")));
    ASSERT_EQ(phoneReads.size(), 1);
    EXPECT_EQ(phoneReads[0].toLongLong(), 520001);
    EXPECT_EQ(Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList, 2);

    DoubleClickLeadIcon();
    EXPECT_EQ(opened, QStringList{QStringLiteral("0000520001")});
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

// The lead's phones come with a screen pop that ran: without one, the lead of
// the call before reads nothing.
TEST_F(ScreenPopLead, WithoutAScreenPopTheLeadsPhonesAreNotRead)
{
    InstallLeads();
    PopIncomingCall(QStringLiteral("520001"));
    ASSERT_EQ(phoneReads.size(), 1);
    phoneReads.clear();
    Tel().MyTelephonyLeadsPhoneList = TGenericLeadsPhoneList{};
    MyLoginConf.tFoneExibirAtendimentoConf = SCREENPOPUP_NONE;
    ScreenPop::PresentCustomerInfoOfCall();
    EXPECT_TRUE(phoneReads.isEmpty());
    EXPECT_EQ(Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList, 0);
}

TEST_F(ScreenPopLead, ALeadThatIsGoneIsReportedAndNothingOpens)
{
    InstallLeads();
    PopIncomingCall(QStringLiteral("520001"));
    TModuleHooks hooks = CurrentModuleHooks();
    hooks.GetGenericLead = [](TOpenGenericLead &, const QString &) { return false; };
    SetModuleHooks(hooks);
    DoubleClickLeadIcon();
    EXPECT_TRUE(opened.isEmpty());
    QStringList vNotices;
    for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
        vNotices.append(shown.sText);
    EXPECT_EQ(vNotices.filter(QStringLiteral("6075 - ")).size(), 1) << vNotices.join(u'|').toStdString();
}

TEST_F(ScreenPopLead, WithoutTheLeadsModuleTheIconSaysSoInTheLog)
{
    PopIncomingCall(QStringLiteral("520001"));
    DoubleClickLeadIcon();
    EXPECT_FALSE(LogLinesWith(QStringLiteral("The leads module is not part of this build.")).isEmpty());
    EXPECT_EQ(Tel().MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList, 0);
}

} // namespace
