/*
 * Ties a number to be dialled to the lead that owns it, and lets the agent choose when several
 * leads share the number. The fixture stands in for the leads module with hooks: a lookup returns
 * what vFound holds, and recorded events end up in vEvents. ClickToCallLeadOf and LeadChooser meet
 * in MyClickToCallLeadsInfo, a global record with the number, the candidate leads and the flag for
 * an open choice. A test that opens the chooser itself must fill that record before
 * LeadChooser::Open() and can read the outcome from it after a click.
 */
#include "core/records/Variables.h"
#include "login/agentday/ModuleHooks.h"
#include "telephony/calls/ClickToCallLead.h"
#include "telephony/tab/LeadChooser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The number's leads as the leads module would find them, and the events recorded.
class ClickToCallLeadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        // These globals outlive a test, so each one starts from default values with only the leads
        // module switched on.
        MyLoginConf = TLoginConf{};
        MyLoginConf.bLeadsAct = true;
        MyAppControl = TAppControl{};
        TModuleHooks hooks;
        // Hands over the prepared rows and returns their number, as the lookup expects both. The
        // number asked for is noted, so a test can also prove that no lookup took place.
        hooks.GetLeadsByPhoneNumber = [this](const QString &sNumber, QList<QStringList> &vLeads) {
            vAsked.append(sNumber);
            vLeads = vFound;
            return static_cast<int>(vFound.size());
        };
        // Joins the parts to one text, lead|event|data, so a test can compare the whole event at
        // once.
        hooks.InsertLeadEvents = [this](const QString &sLeadID, const QString &sEvent, const QString &sData) {
            vEvents.append(sLeadID + QLatin1Char('|') + sEvent + QLatin1Char('|') + sData);
            return true;
        };
        SetModuleHooks(std::move(hooks));
        // The owner is never shown, so isVisible() would be false for its children in any case.
        // The tests therefore ask isHidden(), which tells whether the chooser itself was hidden.
        owner = std::make_unique<QWidget>();
        owner->resize(1024, 708);
        LeadChooser::Create(*owner, nullptr);
    }
    void TearDown() override
    {
        owner.reset();
        // The hooks point into this fixture and must be gone before it is destroyed.
        SetModuleHooks({});
    }

    // The chooser as an opener shows it for a number two leads share.
    static void OpenChooserForTwoLeads()
    {
        // Fills the shared record in full before opening, since closing the chooser empties it.
        // Each row holds the lead's id, the name, the id of its phone and a fourth value, which
        // may be empty.
        TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
        info.sNumber2Dial = QStringLiteral("11955550000");
        info.vTempLeads = {{QStringLiteral("0000960002"), QStringLiteral("Bruno"), QStringLiteral("21"), QStringLiteral("1")},
                           {QStringLiteral("0000960003"), QStringLiteral("Carla"), QStringLiteral("31"), QStringLiteral("")}};
        info.nTotalLeads = 2;
        info.bIsInSelectLead = true;
        ASSERT_TRUE(LeadChooser::Open());
    }

    QList<QStringList> vFound;
    QStringList vAsked;
    QStringList vEvents;
    std::unique_ptr<QWidget> owner;
};

TEST_F(ClickToCallLeadTest, OneLeadIsDialledAsThatLeadAndNoneAsAPlainCall)
{
    // The fourth value " x " is not a number and must come out as queue 0, without costing the
    // lead its match.
    vFound = {{QStringLiteral("0000960001"), QStringLiteral("Ana"), QStringLiteral("17"), QStringLiteral(" x ")}};
    const TClickToCallLead lead = ClickToCallLeadOf(QStringLiteral("11960000001"), QStringLiteral("test"));
    EXPECT_EQ(lead.tModule, MODULE_CRM_LEADS);
    EXPECT_EQ(lead.sLeadID, QStringLiteral("0000960001"));
    EXPECT_EQ(lead.sLeadPhoneID, QStringLiteral("17"));
    EXPECT_EQ(lead.nQueueID, 0);
    EXPECT_FALSE(lead.bChoosing);

    vFound.clear();
    const TClickToCallLead none = ClickToCallLeadOf(QStringLiteral("1133330000"), QStringLiteral("test"));
    EXPECT_EQ(none.tModule, MODULE_TELEPHONY);
    EXPECT_TRUE(none.sLeadID.isEmpty());

    // A lead is waiting in vFound, but with the module off it must not even be looked for: vAsked
    // stays at the two numbers from above.
    MyLoginConf.bLeadsAct = false;
    vFound = {{QStringLiteral("0000960001"), QStringLiteral("Ana"), QStringLiteral("17"), QStringLiteral("1")}};
    EXPECT_EQ(ClickToCallLeadOf(QStringLiteral("11960000001"), QStringLiteral("test")).tModule, MODULE_TELEPHONY);
    EXPECT_EQ(vAsked.size(), 2);
}

TEST_F(ClickToCallLeadTest, SeveralLeadsDialNothingUntilTheAgentChooses)
{
    vFound = {{QStringLiteral("0000960002"), QStringLiteral("Bruno"), QStringLiteral("21"), QStringLiteral("1")},
              {QStringLiteral("0000960003"), QStringLiteral("Carla"), QStringLiteral("31"), QStringLiteral("1")}};
    // The operation pause cannot be entered while another pause is being changed: no chooser.
    MyAppControl.MyPauseControl.tState = PAUSE_CHANGING_PAUSE;
    // bChoosing is set although no chooser opens. It keeps the caller from dialling as a plain
    // call a number that belongs to several leads.
    const TClickToCallLead refused = ClickToCallLeadOf(QStringLiteral("11955550000"), QStringLiteral("test"));
    EXPECT_TRUE(refused.bChoosing);
    EXPECT_FALSE(MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead);
    EXPECT_TRUE(LeadChooser::Chooser()->isHidden());
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.nTotalLeads, 2);
}

TEST_F(ClickToCallLeadTest, ChooserDialsTheChosenLeadAndCancelDialsNothing)
{
    // A reference to the global record, so the checks below see what the clicks change.
    TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
    OpenChooserForTwoLeads();
    QComboBox *list = LeadChooser::LeadList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Bruno (0000960002)"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(LeadChooser::Chooser()->isHidden());
    // click() runs the button's handler before it returns, so the results can be checked directly.
    LeadChooser::Chooser()->findChild<QPushButton *>(QStringLiteral("cmdTelephonyClick2CallDialLeadCancel"))->click();
    EXPECT_TRUE(vEvents.isEmpty());
    EXPECT_FALSE(info.bIsInSelectLead);
    EXPECT_TRUE(info.vTempLeads.isEmpty());
    EXPECT_TRUE(LeadChooser::Chooser()->isHidden());

    // No telephony to dial with here: the event is recorded all the same, for the chosen lead.
    OpenChooserForTwoLeads();
    // Index 1 is Carla, 0000960003. Picking a row other than the preselected one proves that the
    // event follows the agent's choice.
    list->setCurrentIndex(1);
    LeadChooser::Chooser()->findChild<QPushButton *>(QStringLiteral("cmdTelephonyClick2CallDialLead"))->click();
    EXPECT_EQ(vEvents, QStringList{QStringLiteral("0000960003|clickCall|11955550000")});
    EXPECT_FALSE(info.bIsInSelectLead);
    EXPECT_TRUE(info.sNumber2Dial.isEmpty());
    // The list is emptied as well, so no old lead is left to be picked next time.
    EXPECT_EQ(list->count(), 0);
}

// A second number handed over while the agent is still choosing among the
// first number's leads: the open choice goes, so its list cannot be dialled
// with the new number and the new number's lead.
TEST_F(ClickToCallLeadTest, ANewNumberClosesTheChoiceStillOpenForTheLastOne)
{
    TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
    OpenChooserForTwoLeads();
    ASSERT_FALSE(LeadChooser::Chooser()->isHidden());

    // The opener writes the new number down, then looks for its leads: one.
    info.sNumber2Dial = QStringLiteral("11960000001");
    vFound = {{QStringLiteral("0000960001"), QStringLiteral("Ana"), QStringLiteral("17"), QStringLiteral("1")}};
    // The lookup itself has to close the old choice, even though a single lead needs no chooser.
    const TClickToCallLead lead = ClickToCallLeadOf(QStringLiteral("11960000001"), QStringLiteral("test"));
    EXPECT_EQ(lead.sLeadID, QStringLiteral("0000960001"));

    auto *dial = LeadChooser::Chooser()->findChild<QPushButton *>(QStringLiteral("cmdTelephonyClick2CallDialLead"));
    // Plays the agent who still clicks on a chooser left open. Such a click would record an event
    // for a lead of the first number, and the check on vEvents below would catch it.
    if (!LeadChooser::Chooser()->isHidden())
        QTest::mouseClick(dial, Qt::LeftButton);
    EXPECT_TRUE(LeadChooser::Chooser()->isHidden());
    EXPECT_TRUE(LeadChooser::Overlay()->isHidden());
    EXPECT_FALSE(info.bIsInSelectLead);
    // Closing the old choice must not clear the number, which by now is the new one about to be
    // dialled.
    EXPECT_EQ(info.sNumber2Dial, QStringLiteral("11960000001"));
    EXPECT_TRUE(vEvents.isEmpty());
}

TEST_F(ClickToCallLeadTest, TheLeadListAndItsDropDownAreOpenSansInDarkGrey)
{
    TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
    info.vTempLeads = {{QStringLiteral("0000960002"), QStringLiteral("Bruno"), QStringLiteral("21"), QStringLiteral("1")}};
    info.bIsInSelectLead = true;
    ASSERT_TRUE(LeadChooser::Open());
    QComboBox *list = LeadChooser::LeadList();
    const QColor dark(0x22, 0x22, 0x22);
    // The drop-down is a widget of its own with its own font and palette, so styling the closed
    // box alone is not enough.
    for (QWidget *shown : {static_cast<QWidget *>(list), static_cast<QWidget *>(list->view())}) {
        EXPECT_EQ(shown->font().family(), QStringLiteral("Open Sans")) << shown->metaObject()->className();
        EXPECT_EQ(shown->palette().color(QPalette::Text), dark) << shown->metaObject()->className();
    }
    // Some styles draw the text of the closed box in the button text colour, so this role must be
    // dark too.
    EXPECT_EQ(list->palette().color(QPalette::ButtonText), dark);
    LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick();
}

// Not a check: the chooser in the three languages, for a look.
TEST_F(ClickToCallLeadTest, ChooserScreenshots)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    const char *const languages[] = {"BR", "US", "ES"};
    TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
    // The index is both the value of nLanguage and the place in the names above, so the two orders
    // must agree.
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        // Filled again in each round, because the cancel at the end of the last one emptied the
        // list.
        info.vTempLeads = {{QStringLiteral("0000960002"), QStringLiteral("Bruno Teixeira"), QStringLiteral("21"), QStringLiteral("1")},
                           {QStringLiteral("0000960003"), QStringLiteral("Carla Menezes"), QStringLiteral("31"), QStringLiteral("1")}};
        info.bIsInSelectLead = true;
        ASSERT_TRUE(LeadChooser::Open());
        // Lets the event loop run for a moment, so that layout and painting are finished before
        // the picture is taken.
        QTest::qWait(50);
        LeadChooser::Chooser()->grab().save(
            QDir(sFolder).filePath(QStringLiteral("chooser-%1.png").arg(QLatin1String(languages[nLang]))));
        QComboBox *list = LeadChooser::LeadList();
        list->showPopup();
        QTest::qWait(50);
        // The open drop-down has a window of its own and would be absent from a picture of the
        // chooser.
        list->view()->window()->grab().save(
            QDir(sFolder).filePath(QStringLiteral("chooser-list-%1.png").arg(QLatin1String(languages[nLang]))));
        list->hidePopup();
        // Ends the choice, so the next language builds its chooser anew.
        LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick();
    }
}

} // namespace
