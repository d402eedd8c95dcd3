// The real program's start-up with a scripted agent who opens CRM >
// Contacts, pages, filters and searches the list, opens a contact from it,
// reads the list again, goes back and forth with the strip and Ctrl+1, and
// then opens the contact of a known customer's call from the screen pop.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_CONTACTS_SIPP_PORT (first of the four ports
// the customer uses), KYT_CONTACTS_SHOTS (folder of the pictures).

#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;
using WorkingAgent::InState;

// Handed unchanged to the SIPp scenario as the value of its "ids" key when the call is placed.
const QString sCallIds = QStringLiteral("TEL#DDR#520001#1#520001####");
// Compared as text with the list's contact ids, so the leading zeros matter: a plain "7" would
// match no row and the steps waiting for her would never be reached.
const QString sMariana = QStringLiteral("0000000007");

int FirstPort()
{
    // An unset or non-numeric variable reads as 0, which selects the default port.
    const int nPort = qEnvironmentVariableIntValue("KYT_CONTACTS_SIPP_PORT");
    return nPort > 0 ? nPort : 55170;
}

void Shot(const QString &sName)
{
    WorkingAgent::Shot("KYT_CONTACTS_SHOTS", QStringLiteral("Contacts%1.png").arg(sName));
}

ContactsTab *Tab()
{
    return CurrentContactsTab();
}

// The condition between list steps: no read is running and the page accepts input again. Tab() is
// tested before ListPage() because the tab may not exist yet while the steps wait.
bool ListIdle()
{
    return !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList && Tab() && Tab()->ListPage()->isEnabled();
}

QString LabelText(const char *name)
{
    const auto *label = Control<QLabel>(name);
    // A missing label becomes visible text in the fact, so the test fails on a comparison instead
    // of the driver crashing.
    return label ? label->text() : QStringLiteral("(none)");
}

// The names of the entries on the page, newest first.
QString EntryNames()
{
    // Pairs of vertical position and name: sorting them gives the order seen on screen, whatever
    // index each entry has. Indexes without a panel are skipped.
    std::vector<std::pair<int, QString>> vShown;
    for (int r = 0; r < nContactsListRows; ++r) {
        const TContactsListEntry &entry = Tab()->ListPage()->Entry(r);
        if (entry.pnlContact)
            vShown.emplace_back(entry.pnlContact->y(), entry.lblFullName->text());
    }
    std::sort(vShown.begin(), vShown.end());
    QStringList vNames;
    for (const auto &[nTop, sName] : vShown)
        vNames.append(sName);
    return vNames.join(QLatin1Char(','));
}

// Gives the row of a contact in the list as last read, or -1 when it is absent. The same index
// serves Entry(), MyContactsDBInfo and vContactsList, and it must be looked up again after each
// search or refresh.
int RowOf(const QString &sContactID)
{
    const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    for (int r = 0; r < list.nTotal; ++r)
        if (list.sContactID[static_cast<std::size_t>(r)] == sContactID)
            return r;
    return -1;
}

void SayCounters(const char *sFact)
{
    // Prints for example "FACT first-page 31/21/23|1-25 de 31". Passing all texts in one arg call
    // keeps a percent sign inside a label from being taken for a placeholder.
    Say(QStringLiteral("FACT %1 %2/%3/%4|%5")
            .arg(QString::fromLatin1(sFact), LabelText("lblContactsContactsListInfoTotal"),
                 LabelText("lblContactsContactsListInfoNotViewed"), LabelText("lblContactsContactsListInfoNotContacted"),
                 LabelText("lblContactsListPage")));
}

void Search(const QString &sName)
{
    auto *edit = Control<QLineEdit>("txtContactsContactsListSearchFieldsContactNameValue");
    edit->setText(sName);
    Tab()->ListPage()->cmdContactsContactsListSearchExecClick();
}

// True only when the view page is in front, this slot is the one shown on it and the slot is in
// use; a contact left open behind the list does not count.
bool SlotShown(int nSlot)
{
    return Tab() && Tab()->pgcContactsContacts->currentWidget() == Tab()->tabContactsContactsView &&
           Tab()->SlotShown(nSlot) && MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
}

// The list in the three languages, at the smallest size of the window.
void ShootTheList()
{
    frmPrincipal->resize(1024, 708);
    // The language is a global of the whole program, so it is kept here and put back with a second
    // SetWindowLanguage after the pictures; otherwise the later facts would be read in the last
    // language shot.
    const int nAgentLanguage = nLanguage;
    const char *const names[] = {"BR", "US", "ES"};
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        Tab()->SetWindowLanguage();
        // Only the layouts: other events would let the next step start now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Shot(QStringLiteral("List_%1").arg(QString::fromLatin1(names[n])));
    }
    nLanguage = nAgentLanguage;
    Tab()->SetWindowLanguage();
}

// Created in StartDriving before the steps are handed over, so they use it without a null check.
SippProcess *customer = nullptr;

// Each step has a name, a condition to wait for and an action. An action ends with whatever brings
// about the next step's condition, so reordering the steps breaks the chain.
std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return ListIdle() && MyContactsModule.MyContactsListDynamic.nTotal > 0; },
         [] {
             SayCounters("first-page");
             Say(QStringLiteral("FACT page-names ") + EntryNames());
             ShootTheList();
             // The facts are read right after each handler returns, with no wait between, so
             // paging and the toggle must take effect within the call.
             Tab()->ListPage()->imgContactsListPageNextClick();
             SayCounters("second-page");
             Say(QStringLiteral("FACT second-names ") + EntryNames());
             Tab()->ListPage()->imgContactsListPagePreviousClick();
             Tab()->ListPage()->ToggleClick(0);
             SayCounters("hot-leads");
             // The second toggle takes the filter off again, so the search below is not narrowed
             // by it.
             Tab()->ListPage()->ToggleClick(0);
             // The percent sign has to be taken literally and find nobody; as a wildcard it would
             // match both Duarte contacts.
             Search(QStringLiteral("Dua%"));
         }},
        {"searched-percent", ListIdle,
         [] {
             Say(QStringLiteral("FACT percent ") + EntryNames());
             Search(QStringLiteral("Duarte"));
         }},
        {"searched-name", [] { return ListIdle() && RowOf(sMariana) >= 0; },
         [] {
             Say(QStringLiteral("FACT duarte ") + EntryNames());
             WindowClicks::DoubleClick(Tab()->ListPage()->Entry(RowOf(sMariana)).lblFullName);
         }},
        {"opened", [] { return SlotShown(0); },
         [] {
             const int nRow = RowOf(sMariana);
             // The entry is read before the refresh at the end of this action, while it still
             // belongs to the searched list.
             const TContactsListEntry &entry = Tab()->ListPage()->Entry(nRow);
             Say(QStringLiteral("FACT slot ") + MyContactsModule.MyContactsViewSlots[0].sContactID);
             Say(QStringLiteral("FACT strip %1").arg(Tab()->imgContactsContactsTabControl[0]
                                                         ? Tab()->imgContactsContactsTabControl[0]->ImageIndex()
                                                         : -1));
             Say(QStringLiteral("FACT back %1").arg(Tab()->imgContactsContactsBackControl ? 1 : 0));
             Say(QStringLiteral("FACT entry-colour ") +
                 entry.pnlContact->palette().color(QPalette::Window).name());
             Say(QStringLiteral("FACT entry-viewed %1").arg(entry.imgVisualized->ImageIndex()));
             Shot(QStringLiteral("View"));
             // Back to the list first, then the new read, which the next step waits for.
             QTest::mouseClick(Tab()->imgContactsContactsBackControl, Qt::LeftButton);
             Tab()->ListPage()->imgContactsContactsListRefreshClick();
         }},
        {"refreshed", [] { return ListIdle() && RowOf(sMariana) >= 0; },
         [] {
             const int nRow = RowOf(sMariana);
             // After the new read, her row must still be marked as held by the open view: "1
             // 0000000007".
             Say(QStringLiteral("FACT held %1 %2")
                     .arg(MyContactsModule.MyContactsDBInfo[static_cast<std::size_t>(nRow)].bUsedByOpenedTab)
                     .arg(MyContactsModule.vContactsList[nRow][CONTACTS_LIST_COD]));
             Say(QStringLiteral("FACT refreshed-total ") + LabelText("lblContactsContactsListInfoTotal"));
             Say(QStringLiteral("FACT on-list %1").arg(Tab()->pgcContactsContacts->currentWidget() ==
                                                      Tab()->tabContactsContactsList));
             // Keys reach the window where the agent types: the focused control, if any.
             QWidget *focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : frmPrincipal, Qt::Key_1, Qt::ControlModifier);
         }},
        {"ctrl-1", [] { return SlotShown(0); },
         [] {
             // Leaves the contact's view, so the last step's SlotShown(0) can hold only once the
             // call has brought it back.
             QTest::mouseClick(Tab()->imgContactsContactsBackControl, Qt::LeftButton);
             frmPrincipal->navigation->OpenModule(MODULE_TELEPHONY);
             // The extension and SIP port come from the login, so the call cannot be placed before
             // the agent is registered. The audio port is two above the first: 55172 by default.
             customer->Start(QStringLiteral("customer_calls.xml"),
                             {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten,
                              QStringLiteral("-set"), QStringLiteral("rtpport"), QString::number(FirstPort() + 2),
                              QStringLiteral("-set"), QStringLiteral("ids"), sCallIds,
                              QStringLiteral("-set"), QStringLiteral("caller"), QStringLiteral("11987654321"),
                              QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
         }},
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"popped",
         [] {
             // A disabled button ignores clicks, so the step waits until the icon is enabled.
             const auto *icon = Control<QToolButton>("imgTelephonyCustomerInfoContact");
             return icon && icon->isEnabled();
         },
         [] {
             Say(QStringLiteral("FACT icon-hint ") + Control<QToolButton>("imgTelephonyCustomerInfoContact")->toolTip());
             WindowClicks::DoubleClick(Control<QToolButton>("imgTelephonyCustomerInfoContact"));
         }},
        {"contact-of-call", [] { return SlotShown(0) && frmPrincipal->pgcMain->currentWidget()->objectName() == u"tabContacts"; },
         [] {
             Say(QStringLiteral("FACT call-slot ") + MyContactsModule.MyContactsViewSlots[0].sContactID);
             // Prints 0 when the call reused the open view, 1 when it took a second slot for the
             // same contact.
             Say(QStringLiteral("FACT second-slot %1").arg(MyAppControl.MyCRMInfo.MyContactsViewDynamic[1].bUsed));
             Shot(QStringLiteral("CallContact"));
         }},
    });
    return vSteps;
}

void StartDriving()
{
    customer = new SippProcess(QStringLiteral(KYT_CLASSIFY_SCENARIOS), FirstPort());
    // Stops the customer as the program quits, so its process does not outlive the driver.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { customer->Stop(); });
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE %1 updating %2 total %3 customer ")
                .arg(MyAppControl.MyTelephonyInfo.tSIPState)
                .arg(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList.load())
                .arg(MyContactsModule.MyContactsListDynamic.nTotal) +
            customer->Outcome());
    });
}

} // namespace

// Runs StartDriving from the application object's constructor, before the event loop starts, so
// main needs no call of its own.
Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
