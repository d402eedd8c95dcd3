// The real program's start-up with the working-day agent, who opens contact
// 7 and goes through its side pages by the side bar: the linked contacts,
// a search whose result is linked and then unlinked by the grids' last
// columns (each question answered yes), the History page's timeline and
// grids, the tickets, whose first row opens its edit page from the platform's
// web server, and the appointments; an appointment's row then opens it in the
// datebook, and back in the contacts, the first indicated contact's row opens
// that contact's own view. With KYT_CONTACTRELATIONS_SCRIPT "quick" the
// agent is quicker than the database instead: a search pressed while the
// page's links are still being read, and a found contact's link pressed
// twice before the page has read its links again. Each step reached is
// printed as "STEP <name>", facts as "FACT <name> <value>", a message box
// as "BOX <text>".
// Environment: KYTAGENT_HOME, KYT_CONTACTRELATIONS_SHOTS (folder of the pictures),
// KYT_CONTACTRELATIONS_SCRIPT.

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using DriverTools::Say;

constexpr int nSlot = 0;
constexpr qint64 nLinked = 81001;
bool bTicketLoaded = false;

TContactsViewDynamic &View()
{
    return MyContactsViewControls[nSlot];
}

const TContactsViewContactsLink &Links()
{
    return MyContactsModule.MyContactsViewContactsLinkLinked[nSlot];
}

bool Idle()
{
    return !ContactPageReads::Busy(nSlot);
}

void ShowPage(int nPage)
{
    QTest::mouseClick(View().imgSide[static_cast<std::size_t>(nPage)], Qt::LeftButton);
}

// A press on a grid's cell, where the agent's mouse would be.
void PressCell(QTableWidget *grid, int nRow, int nColumn)
{
    grid->scrollToItem(grid->item(nRow, nColumn));
    const QRect cell = grid->visualRect(grid->model()->index(nRow, nColumn));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The grid row of the linked contact, rows counted from the title row.
int LinkRow()
{
    for (std::size_t k = 0; k < Links().vContactContactsValue.size(); ++k)
        if (Links().vContactContactsValue[k][4].toLongLong() == nLinked)
            return static_cast<int>(k) + 1;
    return -1;
}

int FoundRow()
{
    const auto &vFound = MyContactsModule.MyContactsViewContactsLinkSearch[nSlot].vContactsSearchValue;
    for (std::size_t k = 0; k < vFound.size(); ++k)
        if (vFound[k][0].toLongLong() == nLinked)
            return static_cast<int>(k) + 1;
    return -1;
}

// A column's cells from nFirstRow on: the contact view's own grids keep their titles in row 0.
QString Column(const QTableWidget *grid, int nColumn, int nFirstRow = 1)
{
    QStringList vCells;
    for (int nRow = nFirstRow; nRow < grid->rowCount(); ++nRow)
        vCells << (grid->item(nRow, nColumn) ? grid->item(nRow, nColumn)->text() : QString());
    return vCells.join(QLatin1Char('|'));
}

const TContactsViewIndications &Indications()
{
    return MyContactsModule.MyContactsViewIndications[nSlot];
}

bool ViewShown(int nView)
{
    const ContactsTab *tab = CurrentContactsTab();
    return tab && tab->pgcContactsContacts->currentWidget() == tab->tabContactsContactsView && tab->SlotShown(nView) &&
           MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nView)].bUsed;
}

// The view shown for the first indicated contact, when it is another slot's.
int IndicatedSlot()
{
    if (Indications().vContactIndicationsValue.empty())
        return -1;
    const qint64 nIndicated = Indications().vContactIndicationsValue[0][0].toLongLong();
    for (int n = 0; n < nContactViewSlots; ++n)
        if (n != nSlot && ViewShown(n) &&
            MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(n)].sContactID.toLongLong() == nIndicated)
            return n;
    return -1;
}

int ShownAppointment()
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (DatebookEdit::SlotShown(n))
            return n;
    return -1;
}

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_CONTACTRELATIONS_SHOTS", QStringLiteral("ContactRelations%1.png").arg(QLatin1String(sName)));
}

// The working day started and contact 7 opened in its own view.
std::vector<Step> OpenContact()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.push_back({"contacts", [] { return CurrentContactsTab() && !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList; },
                      [] {
                          CurrentContactsTab()->ShowViewPage();
                          ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("7"), 2, 1, true, false, true);
                      }});
    return vSteps;
}

void SearchFor(const QString &sName)
{
    QLineEdit *name = View().txtFindContactsLink[0];
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, sName);
    QTest::mouseClick(View().cmdContactsContactsFindContactsLinkFind, Qt::LeftButton);
}

bool Searched()
{
    return Idle() && !MyContactsModule.MyContactsViewContactsLinkSearch[nSlot].sSearchedFor.isEmpty();
}

QString FoundIds()
{
    QStringList vIds;
    const TContactsViewContactsSearch &found = MyContactsModule.MyContactsViewContactsLinkSearch[nSlot];
    for (const auto &row : found.vContactsSearchValue)
        vIds << QString::number(row[0].toLongLong());
    return vIds.join(QLatin1Char('|'));
}

std::vector<Step> QuickScript()
{
    std::vector<Step> vSteps = OpenContact();
    vSteps.insert(vSteps.end(), {
        // The page opens and the search is pressed at once, before its links are in.
        {"contact", [] { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed && View().imgSide[0]; },
         [] {
             ShowPage(ContactViewHandlers::nContactsLinkPage);
             SearchFor(QStringLiteral("Carla"));
             Say(QStringLiteral("FACT pressed %1 %2")
                     .arg(MyContactsModule.MyContactsViewSlots[nSlot].sContactID.trimmed())
                     .arg(Links().nTotalContactContacts));
         }},
        {"found-linked", [] { return Searched() && Links().nTotalContactContacts > 0; },
         [] {
             Say(QStringLiteral("FACT found-linked ") + FoundIds());
             SearchFor(QStringLiteral("Helena"));
         }},
        // Two presses on the found contact's link, the second before the page has read again.
        {"found", [] { return Searched() && FoundRow() > 0; },
         [] {
             const int nRow = FoundRow();
             PressCell(View().grdContactsContactsFindContactsLinkList, nRow, 3);
             PressCell(View().grdContactsContactsFindContactsLinkList, nRow, 3);
         }},
        {"linked", [] { return Searched() && LinkRow() > 0; },
         [] { Say(QStringLiteral("FACT linked ") + Column(View().grdContactsContactsViewContactsLink, 1)); }},
    });
    return vSteps;
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = OpenContact();
    vSteps.insert(vSteps.end(), {
        {"contact", [] { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed && View().imgSide[0]; },
         [] { ShowPage(ContactViewHandlers::nContactsLinkPage); }},
        {"links", [] { return Idle() && Links().nTotalContactContacts > 0; },
         [] {
             Say(QStringLiteral("FACT links ") + Column(View().grdContactsContactsViewContactsLink, 1));
             QLineEdit *name = View().txtFindContactsLink[0];
             name->setFocus();
             QTest::keyClicks(name, QStringLiteral("Helena"));
             QTest::mouseClick(View().cmdContactsContactsFindContactsLinkFind, Qt::LeftButton);
         }},
        {"found", [] { return Idle() && FoundRow() > 0; },
         [] {
             Shot("Search");
             PressCell(View().grdContactsContactsFindContactsLinkList, FoundRow(), 3);
         }},
        {"linked", [] { return Idle() && LinkRow() > 0; },
         [] {
             Say(QStringLiteral("FACT linked ") + Column(View().grdContactsContactsViewContactsLink, 1));
             PressCell(View().grdContactsContactsViewContactsLink, LinkRow(), 3);
         }},
        {"unlinked", [] { return Idle() && LinkRow() < 0 && Links().nTotalContactContacts > 0; },
         [] {
             Say(QStringLiteral("FACT unlinked ") + Column(View().grdContactsContactsViewContactsLink, 1));
             ShowPage(ContactViewHandlers::nHistoryPage);
         }},
        {"history", [] { return Idle() && MyContactsModule.MyContactsViewHistoryCall[nSlot].nTotal > 0; },
         [] {
             QStringList vCounters;
             for (const QLabel *value : View().lblHistoryServiceIndicatorValue)
                 vCounters << value->text();
             Say(QStringLiteral("FACT counters ") + vCounters.join(QLatin1Char('|')));
             Say(QStringLiteral("FACT bars %1").arg(View().tlnContactsContactsViewHistoryService->BarCount()));
             Say(QStringLiteral("FACT calls ") + Column(View().historyGrids[1].grd, 6, 0));
             Say(QStringLiteral("FACT chats ") + Column(View().historyGrids[2].grd, 6, 0));
             Say(QStringLiteral("FACT messages ") + Column(View().historyGrids[3].grd, 11, 0));
             Say(QStringLiteral("FACT nps %1").arg(MyContactsModule.MyContactsViewHistoryNPS[nSlot].nTotalContactHistory));
             Shot("History");
             QTest::mouseClick(View().lblHistory[1], Qt::LeftButton);
             Shot("HistoryCalls");
             ShowPage(ContactViewHandlers::nTicketsPage);
         }},
        {"tickets", [] { return Idle() && MyContactsModule.MyContactsViewTickets[nSlot].nTotalContactTickets > 0; },
         [] {
             Say(QStringLiteral("FACT tickets ") + Column(View().tickets.grd, 2));
             Shot("Tickets");
             QObject::connect(View().webContactsContactsBrowser, &EmbeddedBrowser::loadFinished,
                              View().webContactsContactsBrowser, [](bool bOk) { bTicketLoaded = bOk; });
             PressCell(View().tickets.grd, 1, 5);
         }},
        {"ticket-page",
         [] { return bTicketLoaded && View().webContactsContactsBrowser->Title() == QLatin1String("Ticket"); },
         [] {
             Say(QStringLiteral("FACT ticket-page ") + View().webContactsContactsBrowser->CurrentAddress().toString());
             Shot("TicketPage");
             ShowPage(ContactViewHandlers::nDatebookPage);
         }},
        {"appointments",
         [] { return Idle() && MyContactsModule.MyContactsViewDatebook[nSlot].nTotalContactDatebook > 0; },
         [] {
             Say(QStringLiteral("FACT appointments ") + Column(View().datebook.grd, 2));
             Shot("Appointments");
             PressCell(View().datebook.grd, 1, 5);
         }},
        {"datebook", [] { return ShownAppointment() >= 0; },
         [] {
             const TDatebookViewSched &view = MyDatebookViewSchedDynamic[static_cast<std::size_t>(ShownAppointment())];
             Say(QStringLiteral("FACT opened %1 %2")
                     .arg(view.sSchedID, view.txtDatebookDatebookViewSubjectValue
                                             ? view.txtDatebookDatebookViewSubjectValue->text()
                                             : QString()));
             Shot("Datebook");
             frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS);
         }},
        {"back", [] { return ViewShown(nSlot); }, [] { ShowPage(ContactViewHandlers::nIndicationsPage); }},
        {"indications", [] { return Idle() && Indications().nTotalContactIndications > 0; },
         [] {
             Say(QStringLiteral("FACT indications ") + Column(View().indications.grd, 1));
             Shot("Indications");
             // The first row's open action, as the agent clicks it.
             PressCell(View().indications.grd, 1, 3);
         }},
        {"indicated", [] { return IndicatedSlot() > 0; },
         [] {
             Say(QStringLiteral("FACT indicated %1 %2")
                     .arg(MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(IndicatedSlot())].sContactID,
                          Indications().vContactIndicationsValue[0][0]));
             Shot("Indicated");
         }},
    });
    return vSteps;
}

void StartDriving()
{
    RunSteps(qEnvironmentVariable("KYT_CONTACTRELATIONS_SCRIPT") == QLatin1String("quick") ? QuickScript() : Script(), 50, [] {
        Say(QStringLiteral("STATE busy %1 links %2 found %3")
                .arg(ContactPageReads::Busy(nSlot))
                .arg(Links().nTotalContactContacts)
                .arg(MyContactsModule.MyContactsViewContactsLinkSearch[nSlot].nTotalContactsSearch));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
