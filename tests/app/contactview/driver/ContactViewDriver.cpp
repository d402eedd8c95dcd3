// The real program's start-up with the working-day agent, who opens the
// contacts tab and then the demo person, the demo company and a new contact
// into their views: the fields company 1's rules show, hide and lock, the
// rows, the custom fields, the side pages by the side bar and by Ctrl+Tab,
// the walk of Tab through the fields and the browser panel's addresses. Each step reached
// is printed as "STEP <name>", facts as "FACT <name> <value>".
// Environment: KYTAGENT_HOME, KYT_CONTACTVIEW_SHOTS (folder of the pictures).

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

namespace {

using DriverTools::Say;

// Outlives the person step, which starts the load and returns before it ends. A failed load leaves
// it false, so the browsed step goes on waiting.
bool bPageLoaded = false;

// Gives the slot itself, not a copy, so controls are read as they are now. A control pointer kept
// across CloseSlot0 belongs to a view that is gone.
TContactsViewDynamic &View0()
{
    return MyContactsViewControls[0];
}

// True only when the view page is in front, the tab shows the slot and its record is in use. With
// no contacts tab yet it is false, so a step can ask at any time.
bool SlotShown(int nSlot)
{
    ContactsTab *tab = CurrentContactsTab();
    return tab && tab->pgcContactsContacts->currentWidget() == tab->tabContactsContactsView && tab->SlotShown(nSlot) &&
           MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
}

// Counts the rows whose edit field exists, filled or not; an entry without one was not built.
int Rows(const std::array<TContactViewRow, 10> &rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto &row) { return bool(row.txtValue); }));
}

int Blocks(const std::array<TContactViewAddressRow, 5> &rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto &row) { return bool(row.lblSession); }));
}

// Resets both records along with the controls: a bUsed left true would speak for a view already
// closed. Needs an open contacts tab.
void CloseSlot0()
{
    CurrentContactsTab()->FreeSlot(0);
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0] = {};
    MyContactsModule.MyContactsViewSlots[0] = {};
}

// The view's texts are taken when it is built: it is opened again in each
// language and at each size, then once more in the agent's language.
void Shoot(const QString &sName, const std::function<void()> &open)
{
    const int nAgentLanguage = nLanguage;
    const char *const names[] = {"BR", "US", "ES"};
    // Two sizes by three languages make six pictures a view, such as
    // ContactViewPerson_BR_1024x708.png. The window is left at the last size, so later steps run
    // with it.
    for (const QSize size : {QSize(1024, 708), QSize(1600, 900)}) {
        frmPrincipal->resize(size);
        for (int n = 0; n < 3; ++n) {
            // The index is both the program's language number and the place in names, so the two
            // must keep the same order.
            nLanguage = n;
            CloseSlot0();
            open();
            // An open list would lie over the picture. The combo is looked up anew each time
            // because the view has just been rebuilt.
            if (QComboBox *type = View0().cboContactsContactsViewMainPersonalContactTypeValue)
                type->hidePopup();
            // Layout requests are posted and would wait for the event loop; delivering them now
            // lets the picture show the controls in their final places.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            WorkingAgent::Shot("KYT_CONTACTVIEW_SHOTS", QStringLiteral("ContactView%1_%2_%3x%4.png")
                                                            .arg(sName, QString::fromLatin1(names[n]))
                                                            .arg(size.width())
                                                            .arg(size.height()));
        }
    }
    // The caller goes on with a freshly built view in the agent's language, not with the one it
    // had before.
    nLanguage = nAgentLanguage;
    CloseSlot0();
    open();
}

// Also passed to Shoot, which calls it again after every closing, so it must not rely on anything
// an earlier view left behind.
void OpenPerson()
{
    CurrentContactsTab()->ShowViewPage();
    ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 2, 1, true, false, true);
}

void OpenCompany()
{
    CurrentContactsTab()->ShowViewPage();
    ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81002"), 3, 3, false, false, false);
}

void OpenNew()
{
    CurrentContactsTab()->ShowViewPage();
    ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1);
}

// The first controls Tab reaches from the first document, by control name.
QString TabWalk()
{
    // Follows the focus chain from the first document without sending keys, so neither the focus
    // nor the fields change.
    QWidget *w = View0().txtContactsContactsViewMainPersonalDoc1Value;
    QStringList vNames;
    for (int n = 0; n < 6 && w; ++n) {
        w = w->nextInFocusChain();
        // The chain also holds hidden controls and those that do not take Tab; they are passed
        // over without using up one of the six turns.
        while (w && (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)))
            w = w->nextInFocusChain();
        // Cuts the slot number off: cboContactsContactsViewMainPersonalContactTypeValue_0 loses
        // its "_0".
        if (w)
            vNames << w->objectName().section(QLatin1Char('_'), 0, 0);
    }
    return vNames.join(QLatin1Char(','));
}

QString ShownPageName()
{
    const int nPage = ContactViewHandlers::ShownSidePage(0);
    // A negative index means that no side page is shown, and must not reach the array.
    return nPage < 0 ? QStringLiteral("none") : QString::fromLatin1(ContactViewHandlers::vSidePages[nPage]);
}


// Each step has a name, a condition to wait for and an action to run once it holds. An action
// starts what the next condition waits for, as OpenPerson does for SlotShown(0), so their order
// matters.
std::vector<Step> Script()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"contacts", [] { return CurrentContactsTab() && !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList; },
         OpenPerson},
        {"person", [] { return SlotShown(0); },
         [] {
             TContactsViewDynamic &c = View0();
             Say(QStringLiteral("FACT nickname %1 %2")
                     .arg(c.txtContactsContactsViewMainPersonalNicknameValue->isVisible())
                     .arg(c.txtContactsContactsViewMainPersonalNicknameValue->text()));
             // A bool passed to arg prints as 0 or 1, the form the test compares.
             Say(QStringLiteral("FACT income %1").arg(c.txtContactsContactsViewMainAddPersonalIncomeValue->isVisible()));
             Say(QStringLiteral("FACT extcod %1 %2")
                     .arg(c.txtContactsContactsViewMainPersonalExtCodValue->isReadOnly())
                     .arg(c.txtContactsContactsViewMainPersonalExtCodValue->text()));
             // displayText gives what the field shows, punctuation included.
             Say(QStringLiteral("FACT doc1 ") + c.txtContactsContactsViewMainPersonalDoc1Value->displayText());
             Say(QStringLiteral("FACT rows %1/%2/%3").arg(Rows(c.vPhones)).arg(Rows(c.vEMails)).arg(Blocks(c.vAddresses)));
             Say(QStringLiteral("FACT web ") + c.txtWeb[0]->text() + QLatin1Char('|') + c.txtWeb[2]->text());
             Say(QStringLiteral("FACT custom ") + c.txtContactsContactsViewAdditionalFieldValue[0]->text() +
                 QLatin1Char('|') + c.txtContactsContactsViewAdditionalFieldValue[2]->text());
             Say(QStringLiteral("FACT indicated ") + c.lnkContactsContactsViewMainPersonalIndicatedByValue->text());
             Say(QStringLiteral("FACT tab-walk ") + TabWalk());
             Shoot(QStringLiteral("Person"), OpenPerson);
             TContactsViewDynamic &shown = View0();
             QStringList vPages;
             // From the last page to the first, so that the main page ends up in front and the
             // Ctrl+Tab walk starts there.
             for (int k = ContactViewHandlers::nSidePages - 1; k >= 0; --k) {
                 QTest::mouseClick(shown.imgSide[static_cast<std::size_t>(k)], Qt::LeftButton);
                 vPages << ShownPageName();
             }
             Say(QStringLiteral("FACT side-bar ") + vPages.join(QLatin1Char(',')));
             vPages.clear();
             for (int k = 0; k < 3; ++k) {
                 // Keys reach the window where the agent types: the focused control.
                 QWidget *focus = QApplication::focusWidget();
                 QTest::keyClick(focus ? focus : frmPrincipal, Qt::Key_Tab, Qt::ControlModifier);
                 vPages << ShownPageName();
             }
             Say(QStringLiteral("FACT ctrl-tab ") + vPages.join(QLatin1Char(',')));
             // The custom fields' sheet lies within the main page, which Ctrl+Tab has left; it
             // must be in front before its label is clicked.
             ContactViewHandlers::ShowSidePage(0, 0);
             QTest::mouseClick(shown.lblContactsContactsViewMainCustom, Qt::LeftButton);
             Say(QStringLiteral("FACT custom-sheet %1")
                     .arg(shown.pgcContactsContactsViewMain->currentWidget() == shown.tabContactsContactsViewMainCustom));
             WorkingAgent::Shot("KYT_CONTACTVIEW_SHOTS", QStringLiteral("ContactViewPersonCustom.png"));
             shown.pnlContactsContactsBrowserMain->show();
             shown.pnlContactsContactsBrowserMain->raise();
             // Negated, so 1 means that Navigate turned the local file down.
             Say(QStringLiteral("FACT file-refused %1")
                     .arg(!shown.webContactsContactsBrowser->Navigate(QStringLiteral("file:///etc/passwd"))));
             // The new-ticket page of the platform's web server, as the login built its address.
             const QString sPage = MyLoginConf.sTicketURLNavigateInsert +
                                   MyContactsModule.MyContactsViewSlots[0].sContactID;
             // Connected before Navigate, so that even a quick load is noticed. With the browser
             // as context, the connection ends when the browser does.
             QObject::connect(shown.webContactsContactsBrowser, &EmbeddedBrowser::loadFinished,
                              shown.webContactsContactsBrowser, [](bool bOk) { bPageLoaded = bOk; });
             // The address is appended after arg has run, so a percent sign in it is not taken for
             // a place marker.
             Say(QStringLiteral("FACT navigate %1 ").arg(shown.webContactsContactsBrowser->Navigate(sPage)) + sPage);
         }},
        {"browsed", [] { return bPageLoaded && View0().webContactsContactsBrowser->Title() == QLatin1String("Ticket"); },
         [] {
             Say(QStringLiteral("FACT loaded ") + View0().webContactsContactsBrowser->CurrentAddress().toString());
             WorkingAgent::Shot("KYT_CONTACTVIEW_SHOTS", QStringLiteral("ContactViewBrowser.png"));
             // Slot 0 is emptied first: still in use by the person, it could satisfy the company
             // step's SlotShown(0) at once.
             CloseSlot0();
             OpenCompany();
         }},
        {"company", [] { return SlotShown(0); },
         [] {
             TContactsViewDynamic &c = View0();
             Say(QStringLiteral("FACT company-doc1 ") + c.txtContactsContactsViewMainPersonalDoc1Value->displayText());
             // The flag is 1 when the first web row carries an id other than "-1".
             Say(QStringLiteral("FACT company-web %1 %2").arg(c.vWebIDFromDB[0] != QLatin1String("-1")).arg(c.txtWeb[0]->text()));
             Say(QStringLiteral("FACT company-size %1")
                     .arg(c.cboContactsContactsViewMainAddPersonalCompanySizeValue->currentIndex()));
             Shoot(QStringLiteral("Company"), OpenCompany);
             CloseSlot0();
             OpenNew();
         }},
        {"new-contact", [] { return SlotShown(0); },
         [] {
             TContactsViewDynamic &c = View0();
             Say(QStringLiteral("FACT new-title ") + c.lblContactsContactsViewTitle->text());
             // Asks the window, not the application, for its focus control, which is known even
             // while the window is not active.
             Say(QStringLiteral("FACT new-focus ") + frmPrincipal->focusWidget()->objectName());
             c.cboContactsContactsViewMainPersonalContactTypeValue->hidePopup();
             // Activation is only requested here and may come later; the cpf step therefore waits
             // until the main window is the active one before it clicks and types.
             WorkingAgent::MainWindow()->activateWindow();
         }},
        {"cpf", [] { return QApplication::activeWindow() == WorkingAgent::MainWindow(); },
         [] {
             // The agent clicks into the empty CPF, towards its right end, and types its digits.
             QLineEdit *cpf = View0().txtContactsContactsViewMainPersonalDoc1Value;
             // Ten pixels from the right edge, at half height. The digits typed next must still
             // fill the field from its start, giving 111.444.777-35.
             DriverTools::ClickAtTheWindow(cpf, QPoint(cpf->width() - 10, cpf->height() / 2));
             WorkingAgent::Type(QStringLiteral("11144477735"));
             Say(QStringLiteral("FACT new-cpf ") + cpf->displayText());
             // The last use of cpf, as Shoot closes the view it belongs to.
             cpf->clear();
             Shoot(QStringLiteral("New"), OpenNew);
         }},
        {"done", [] { return true; }, [] {}},
    });
    return vSteps;
}

void StartDriving()
{
    // The report tells the two flags the contacts and view steps wait on, to show which one held a
    // run up.
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE updating %1 slot0 %2")
                .arg(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList.load())
                .arg(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed));
    });
}

} // namespace

// Qt calls this while the application object is being constructed, before any window exists. That
// is why Script only stores functions and touches no control itself.
Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
