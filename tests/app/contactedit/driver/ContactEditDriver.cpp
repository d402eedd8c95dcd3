// The real program's start-up with the working-day agent, who opens demo
// contact 7 (Mariana Duarte) from the contacts list and edits it twice
// through the keyboard and the mouse: the first phone and the address (whose
// ZIP code fills the street), then the birth place after the test wrote other
// values behind the program's back, then the birth place again while the test
// has cut the program's path to the database, and once more when the path is
// back. Each step reached is printed as "STEP <name>", facts as
// "FACT <name> <value>". The test opens the gates (files named "1" to "4" in
// KYT_CONTACTEDIT_GATES) when it has checked the database between two saves.
// With KYT_CONTACTEDIT_SCRIPT "forward-open" the agent instead opens the
// forward panel, chooses a colleague, writes a note and clicks Save, then the
// panel's forward button too if the panel is still there. With
// KYT_CONTACTEDIT_SCRIPT "save-and-close" the agent saves one change and the
// end signal follows at once (gate "1" starts it). With "save-held-link" the
// agent saves one change (gate "1") and hangs up the call a telephone link
// places.
// Environment: KYTAGENT_HOME, KYT_CONTACTEDIT_GATES, KYT_CONTACTEDIT_SHOTS,
// KYT_CONTACTEDIT_SCRIPT.

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <string_view>

#include <unistd.h>

namespace {

using DriverTools::Say;

const QString sMariana = QStringLiteral("0000000007");

ContactsTab *Tab()
{
    return CurrentContactsTab();
}

TContactsViewDynamic &View()
{
    return MyContactsViewControls[0];
}

bool Gate(const char *sName)
{
    return QFile::exists(QDir(qEnvironmentVariable("KYT_CONTACTEDIT_GATES")).filePath(QString::fromLatin1(sName)));
}

bool ListIdle()
{
    return !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList && Tab() && Tab()->ListPage()->isEnabled();
}

int RowOf(const QString &sContactID)
{
    const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    for (int r = 0; r < list.nTotal; ++r)
        if (list.sContactID[static_cast<std::size_t>(r)] == sContactID)
            return r;
    return -1;
}

bool Used()
{
    return MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed;
}

bool ViewEnabled()
{
    return View().pnlContactsContactsViewControl && View().pnlContactsContactsViewControl->isEnabled();
}

// The view is shown and usable: its reads are done, so what the agent types stays.
bool Shown()
{
    return Tab() && Tab()->pgcContactsContacts->currentWidget() == Tab()->tabContactsContactsView && Tab()->SlotShown(0) &&
           Used() && ViewEnabled() && !QApplication::overrideCursor();
}

// Back on the list with the view closed by its save.
bool Saved()
{
    return !Used() && ListIdle() && RowOf(sMariana) >= 0;
}

void OpenMariana()
{
    WindowClicks::DoubleClick(Tab()->ListPage()->Entry(RowOf(sMariana)).lblFullName);
}

// What the agent types into a field: all of it replaced.
void Retype(QLineEdit *edit, const QString &sText)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, sText);
}

void Leave(QWidget *control)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

void ClickSave()
{
    QTest::mouseClick(View().imgActions[0], Qt::LeftButton);
}

// The note the save asks for, then a click on the save image.
void Save()
{
    View().memContactsContactsViewMainHistoryValue->setFocus();
    QTest::keyClicks(View().memContactsContactsViewMainHistoryValue, QStringLiteral("Atualizado a pedido"));
    ClickSave();
}

// The click on save has returned.
bool bSaveClicked = false;

// The save came back without storing: the view is open and usable again.
bool Refused()
{
    return bSaveClicked && Used() && ViewEnabled() && !QApplication::overrideCursor();
}

void Shot(const QString &sName)
{
    WorkingAgent::Shot("KYT_CONTACTEDIT_SHOTS", QStringLiteral("ContactEdit%1.png").arg(sName));
}

// The working day, then Mariana found in the list and opened.
std::vector<Step> FindMariana()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return ListIdle() && MyContactsModule.MyContactsListDynamic.nTotal > 0; },
         [] {
             auto *name = Tab()->findChild<QLineEdit *>(QStringLiteral("txtContactsContactsListSearchFieldsContactNameValue"));
             name->setText(QStringLiteral("Mariana"));
             Tab()->ListPage()->cmdContactsContactsListSearchExecClick();
         }},
        {"found", [] { return ListIdle() && RowOf(sMariana) >= 0; }, OpenMariana},
    });
    return vSteps;
}

// The agent saves a change and the session ends at once, as when the
// desktop logs out: the end signal comes while the save is still under way.
std::vector<Step> SaveAndCloseScript()
{
    std::vector<Step> vSteps = FindMariana();
    vSteps.insert(vSteps.end(), {
        {"opened", Shown, [] {}},
        {"save-and-close", [] { return Gate("1"); },
         [] {
             Retype(View().txtContactsContactsViewMainAddPersonalBirthPlaceValue, QStringLiteral("Curitiba"));
             Save();
             ::kill(::getpid(), SIGTERM);
             Say(QStringLiteral("FACT save-clicked ") +
                 (ViewEnabled() ? QStringLiteral("answered") : QStringLiteral("running")));
         }},
    });
    return vSteps;
}

// The agent saves a change while the test holds the contact's table, and
// the test opens a telephone link meanwhile; the agent hangs up the call the
// link placed.
std::vector<Step> SaveHeldLinkScript()
{
    std::vector<Step> vSteps = FindMariana();
    vSteps.insert(vSteps.end(), {
        {"opened", Shown, [] {}},
        {"save-held", [] { return Gate("1"); },
         [] {
             Retype(View().txtContactsContactsViewMainAddPersonalBirthPlaceValue, QStringLiteral("Curitiba"));
             Save();
         }},
        // However long the test holds the table.
        {"saved", Saved, [] {}, 120000},
        {"link-in-call", [] { return WorkingAgent::InState(STATE_INCALL); },
         [] {
             Say(QStringLiteral("FACT dial ") + WorkingAgent::Tel().MyOutgoingCallInfo.sSIPDialExten);
             WorkingAgent::Click("imgTelephonyDialHangup");
         }},
        {"link-ended", [] { return WorkingAgent::InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    return vSteps;
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = FindMariana();
    vSteps.insert(vSteps.end(), {
        {"opened", Shown,
         [] {
             TContactsViewDynamic &c = View();
             Retype(c.vPhones[0].txtValue, QStringLiteral("11955556666"));
             QLineEdit *zip = c.vAddresses[0].txtValue[ADDRESS_ZIP];
             Retype(zip, QStringLiteral("01310100"));
             Leave(zip);
             Say(QStringLiteral("FACT street ") + c.vAddresses[0].txtValue[ADDRESS_STREET]->text());
             Say(QStringLiteral("FACT phone ") + c.vPhones[0].txtValue->displayText());
             Shot(QStringLiteral("Edited"));
             Save();
         }},
        {"saved", Saved, [] {}},
        {"reopen", [] { return Gate("1"); }, OpenMariana},
        {"reopened", Shown, [] {}},
        {"edit-behind", [] { return Gate("2"); },
         [] {
             Retype(View().txtContactsContactsViewMainAddPersonalBirthPlaceValue, QStringLiteral("Salvador"));
             Save();
         }},
        {"saved-over", Saved, OpenMariana},
        {"opened-again", Shown, [] {}},
        {"cut", [] { return Gate("3"); },
         [] {
             Retype(View().txtContactsContactsViewMainAddPersonalBirthPlaceValue, QStringLiteral("Recife"));
             Save();
             bSaveClicked = true;
         }},
        {"refused", Refused,
         [] {
             Say(QStringLiteral("FACT kept ") + View().txtContactsContactsViewMainAddPersonalBirthPlaceValue->text() +
                 QLatin1Char('|') + View().memContactsContactsViewMainHistoryValue->toPlainText());
             Shot(QStringLiteral("NotSaved"));
         }},
        {"path-back", [] { return Gate("4"); }, ClickSave},
        {"saved-after-cut", Saved, [] {}},
    });
    return vSteps;
}

QWidget *ForwardPanel()
{
    return Tab()->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD"));
}

// Save clicked with the forward panel open and a colleague chosen; the
// panel's button as well while the panel shows.
void SaveWithTheForwardPanelOpen()
{
    // A click on the side bar's empty foot closes the panel; the forward image opens it again.
    QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
    const bool bOpenedFirst = ForwardPanel()->isVisible();
    QWidget *bar = View().pnlContactsContactsViewSideBar;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
    Say(QStringLiteral("FACT side-bar-click %1 %2").arg(bOpenedFirst).arg(ForwardPanel()->isVisible()));
    QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
    auto *targets = ForwardPanel()->findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD"));
    Say(QStringLiteral("FACT panel-opened %1 targets %2").arg(ForwardPanel()->isVisible()).arg(targets->count()));
    if (targets->count() > 0)
        targets->setCurrentIndex(0);
    View().memContactsContactsViewMainHistoryValue->setFocus();
    QTest::keyClicks(View().memContactsContactsViewMainHistoryValue, QStringLiteral("Salvo com o painel aberto"));
    Shot(QStringLiteral("ForwardOpen"));
    ClickSave();
    const bool bPanelShown = ForwardPanel()->isVisible();
    Say(QStringLiteral("FACT panel-after-save %1").arg(bPanelShown));
    if (bPanelShown)
        QTest::mouseClick(ForwardPanel()->findChild<QPushButton *>(QStringLiteral("cmdContactsContactsViewFWD")),
                          Qt::LeftButton);
}

std::vector<Step> ForwardOpenScript()
{
    std::vector<Step> vSteps = Script();
    const auto opened = std::find_if(vSteps.begin(), vSteps.end(),
                                     [](const Step &step) { return std::string_view(step.sName) == "opened"; });
    opened->act = SaveWithTheForwardPanelOpen;
    vSteps.erase(opened + 1, vSteps.end());
    vSteps.push_back({"saved", Saved, [] {
                          Say(QStringLiteral("FACT panel-at-list %1").arg(ForwardPanel()->isVisible()));
                          Shot(QStringLiteral("ForwardOpenSaved"));
                      }});
    return vSteps;
}

void StartDriving()
{
    const QString sScript = qEnvironmentVariable("KYT_CONTACTEDIT_SCRIPT");
    const bool bForwardOpen = sScript == QLatin1String("forward-open");
    const bool bSaveAndClose = sScript == QLatin1String("save-and-close");
    const bool bSaveHeldLink = sScript == QLatin1String("save-held-link");
    RunSteps(bForwardOpen    ? ForwardOpenScript()
             : bSaveAndClose ? SaveAndCloseScript()
             : bSaveHeldLink ? SaveHeldLinkScript()
                             : Script(),
             50, [] {
        Say(QStringLiteral("STATE updating %1 slot0 %2 total %3")
                .arg(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList.load())
                .arg(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed)
                .arg(MyContactsModule.MyContactsListDynamic.nTotal));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
