/*
 * Runs the appointment, proposal and ticket grids of a contact view, with the slot number as the
 * key to both controls and records. Bind empties the slot's records, wires grids and images, and
 * builds the grids once without rows. Open shows a page and passes on to Refresh, which empties
 * the stored record, reads a new one on another thread, stores it in MyContactsModule and rebuilds
 * the grid. The grid builders take their rows from that stored record alone, so it has to be in
 * place before they run. One ticket record feeds two grids, the Tickets page's and the history's
 * ticket sheet.
 */
#include "crm/contact_view/pages/ContactRecordPages.h"

#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/pages/ContactRecordOpeners.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/records/ContactRecordRows.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QTableWidget>

namespace {

using ContactRecordPages::TRecordPage;
using ContactViewPointer::Handler;

// Index into historyGrids, not a tab position: HistoryPage stores the Ticket sheet's grid at 5,
// and the two must change together.
constexpr std::size_t nTicketSheet = 5;
constexpr int nOrdersPage = 6;
// Action-bar images: new appointment, new proposal, new ticket.
constexpr std::size_t nNewAppointmentAction = 4;
constexpr std::size_t nNewProposalAction = 5;
constexpr std::size_t nNewTicketAction = 6;

// The order has to match the row texts and the widths in ContactViewOrders. A row supplies six
// texts; the seventh title, at index 6, heads the column that ActionColumn returns for proposals.
const TTextList<7> vOrdersTitles{{{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                                  {{u"Usuário", u"User", u"Usuario"}},
                                  {{u"Proposta", u"Proposal", u"Propuesta"}},
                                  {{u"Código Externo", u"External Code", u"Código Externo"}},
                                  {{u"Status", u"Status", u"Status"}},
                                  {{u"Valor", u"Value", u"Valor"}},
                                  {{u"Abrir Proposta", u"Open Proposal", u"Abrir Propuesta"}}}};
// Six titles for the five texts BuildTickets puts in a row; the last one, at index 5, heads the
// action column.
const TTextList<6> vTicketsTitles{{{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                                   {{u"Usuário", u"User", u"Usuario"}},
                                   {{u"Ticket", u"Ticket", u"Ticket"}},
                                   {{u"Status", u"Status", u"Status"}},
                                   {{u"Descrição", u"Description", u"Descripción"}},
                                   {{u"Abrir Ticket", u"Open Ticket", u"Abrir Ticket"}}}};

// Keeps the order of the titles, so title k stays over text k of each row.
template <std::size_t N>
QStringList Titles(const TTextList<N> &vTitles)
{
    QStringList vTexts;
    for (const TTextTriple &title : vTitles)
        vTexts << Tr(title);
    return vTexts;
}

template <typename Records>
auto &Record(Records &records, int nSlot)
{
    return records.at(static_cast<std::size_t>(nSlot));
}

// Returns a reference into the slot's own controls, not a copy. Tickets is the remaining case of
// the chain, so a new page kind would land there unless it is given a branch.
TContactViewGridPage &Page(int nSlot, TRecordPage tPage)
{
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    return tPage == TRecordPage::Datebook ? c.datebook : tPage == TRecordPage::Orders ? c.orders : c.tickets;
}

// Counted from 0 and equal to the number of texts in a row: proposals have six texts, so the
// action column is 6; appointments and tickets have five, so it is 5.
int ActionColumn(TRecordPage tPage)
{
    return tPage == TRecordPage::Orders ? 6 : 5;
}

// Takes the total stored in the slot's record, not the grid's row count. An emptied record
// therefore counts by its default total while a new read is under way.
int Rows(int nSlot, TRecordPage tPage)
{
    switch (tPage) {
    case TRecordPage::Datebook: return Record(MyContactsModule.MyContactsViewDatebook, nSlot).nTotalContactDatebook;
    case TRecordPage::Orders: return Record(MyContactsModule.MyContactsViewOrders, nSlot).nTotalContactOrders;
    case TRecordPage::Tickets: return Record(MyContactsModule.MyContactsViewTickets, nSlot).nTotalContactTickets;
    }
    return 0;
}

// Does nothing while the main window or its panel closers do not exist yet.
void CloseRecordListPanels()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
}

// Wires one grid for its action column and its presses; a grid that was not built is skipped. The
// row count goes in as a function, so it is worked out when asked for and follows later reads.
void InstallGrid(QTableWidget *grid, int nSlot, TRecordPage tPage, const char *sMouseDown)
{
    if (!grid)
        return;
    ActionColumnGrid::Install(*grid, ActionColumn(tPage), ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN),
                              [nSlot, tPage] { return Rows(nSlot, tPage); });
    const QString sHandler = QString::fromLatin1(sMouseDown);
    // The grid is also the context of the connection, so Qt drops the handler when the grid is
    // destroyed. The lambda holds copies of slot, page and name because it outlives this call.
    QObject::connect(grid, &QTableWidget::cellPressed, grid, [nSlot, tPage, sHandler](int nRow, int nColumn) {
        Handler(sHandler, [&] { ContactRecordPages::Pressed(nSlot, tPage, nRow, nColumn); });
    });
}

// Runs act on a click, inside Handler under the given name. Whether the image is enabled is
// checked at the click, not here, so it can be switched on and off later without connecting again.
void OnClicked(IndexedImage *image, const char *sHandler, std::function<void()> act)
{
    if (!image)
        return;
    const QString sName = QString::fromLatin1(sHandler);
    QObject::connect(image, &IndexedImage::clicked, image, [image, sName, act] {
        Handler(sName, [&] {
            if (image->isEnabled())
                act();
        });
    });
}

// A new-record image of the action bar: the list's slide-in panels close first.
void OnAction(IndexedImage *image, const char *sHandler, std::function<void()> act)
{
    if (!image)
        return;
    const QString sName = QString::fromLatin1(sHandler);
    QObject::connect(image, &IndexedImage::clicked, image, [image, sName, act] {
        Handler(sName, [&] {
            // Stands before the enabled check, so a click closes the panels even when the image is
            // disabled and no record is started.
            CloseRecordListPanels();
            if (image->isEnabled())
                act();
        });
    });
}

// Empties the slot's record, then reads it on a thread of its own; built
// runs once the rows are handed over.
template <typename Record, typename Read>
void StartRead(ContactPageReads::TPageRead tRead, int nSlot, std::array<Record, nContactViewSlots> &records, Read read,
               std::function<void()> built)
{
    // Emptied before the read starts, so rows of the previous read are not taken for the new ones
    // in the meantime.
    records.at(static_cast<std::size_t>(nSlot)) = {};
    // Copied here, before the thread starts: the read works on its own string and its own Record
    // and does not touch MyContactsModule.
    const QString sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    ContactPageReads::Start<Record>(
        tRead, nSlot,
        [sContactID, read] {
            Record record;
            read(sContactID, record);
            return record;
        },
        [nSlot, &records, built](Record &record) {
            // The record must be stored before built runs, because built rebuilds the grid from
            // the stored record. The array is held by reference, so it has to outlive the read;
            // the callers pass members of MyContactsModule, not locals.
            records.at(static_cast<std::size_t>(nSlot)) = std::move(record);
            built();
        });
}

} // namespace

namespace ContactRecordPages {

void Bind(int nSlot, TContactsViewDynamic &c)
{
    // Comes before the grid builds below, which would otherwise show rows left by the contact that
    // had the slot before.
    Record(MyContactsModule.MyContactsViewDatebook, nSlot) = {};
    Record(MyContactsModule.MyContactsViewOrders, nSlot) = {};
    Record(MyContactsModule.MyContactsViewTickets, nSlot) = {};
    InstallGrid(c.datebook.grd, nSlot, TRecordPage::Datebook, "grdContactsContactsViewDatebookMouseDown");
    InstallGrid(c.orders.grd, nSlot, TRecordPage::Orders, "grdContactsContactsViewOrdersMouseDown");
    InstallGrid(c.tickets.grd, nSlot, TRecordPage::Tickets, "grdContactsContactsViewTicketsMouseDown");
    // Installed as the Tickets page, so this sheet shares that page's row count and its Pressed
    // handling. Both grids show the same record in the same order, so a row number means the same
    // ticket in either.
    InstallGrid(c.historyGrids[nTicketSheet].grd, nSlot, TRecordPage::Tickets, "grdContactsContactsViewTicketsMouseDown");
    // With the records just emptied, these four builds give the grids their titles and widths but
    // no rows; the rows come with Refresh.
    ContactViewDatebook(nSlot, false);
    ContactViewOrders(nSlot, false);
    ContactViewTickets(nSlot, false);
    ContactViewHistoryTicket(nSlot, false);
    OnClicked(c.datebook.imgRefresh, "imgContactsContactsRefreshDatebookClick",
              [nSlot] { Refresh(nSlot, TRecordPage::Datebook); });
    OnClicked(c.orders.imgRefresh, "imgContactsContactsRefreshOrdersClick", [nSlot] { Refresh(nSlot, TRecordPage::Orders); });
    OnClicked(c.tickets.imgRefresh, "imgContactsContactsRefreshTicketsClick",
              [nSlot] { Refresh(nSlot, TRecordPage::Tickets); });
    OnAction(c.imgActions[nNewAppointmentAction], "imgContactsContactsViewNewAppointmentClick",
             [nSlot] { NewAppointment(nSlot); });
    OnAction(c.imgActions[nNewProposalAction], "imgContactsContactsViewNewProposalClick", [nSlot] { NewProposal(nSlot); });
    OnAction(c.imgActions[nNewTicketAction], "imgContactsContactsViewNewTicketClick", [nSlot] { NewTicket(nSlot); });
}

// Does nothing for a slot not in use. The page is brought up first and its read started last, so
// it shows at once and fills when the rows arrive.
void Open(int nSlot, TRecordPage tPage)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const int nPage = tPage == TRecordPage::Datebook ? ContactViewHandlers::nDatebookPage
                      : tPage == TRecordPage::Orders ? nOrdersPage
                                                     : ContactViewHandlers::nTicketsPage;
    ContactViewHandlers::ShowSidePage(nSlot, nPage);
    // Comes after the page is shown, as the panel belongs over it. The refresh below still runs,
    // so the grid underneath is read again too.
    if (tPage == TRecordPage::Tickets)
        ContactRecordOpeners::ShowTicketBrowser(nSlot);
    Refresh(nSlot, tPage);
}

// Checks the slot itself, since the refresh images call it without going through Open. It returns
// as soon as the read is started; the grid is rebuilt later, in the function handed to StartRead.
void Refresh(int nSlot, TRecordPage tPage)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    using ContactPageReads::TPageRead;
    // Refers to the shared timer record, not to a local, so the functions below can use it after
    // this call has returned.
    TControlOneSecTimer &timer = MyOneSecTimer.MyControlOneSecTimer;
    switch (tPage) {
    case TRecordPage::Datebook:
        StartRead(TPageRead::Datebook, nSlot, MyContactsModule.MyContactsViewDatebook, ContactRecordReads::GetContactDatebook,
                  [nSlot, &timer] {
            ContactViewDatebook(nSlot, false);
            // Set for this slot alone, and after the rebuild, so the flag is not up before the new
            // rows are in the grid.
            timer.bBuildgrdContactsContactsViewDatebook[nSlot] = true;
        });
        return;
    case TRecordPage::Orders:
        StartRead(TPageRead::Orders, nSlot, MyContactsModule.MyContactsViewOrders, ContactRecordReads::GetContactOrders,
                  [nSlot, &timer] {
            ContactViewOrders(nSlot, false);
            timer.bBuildgrdContactsContactsViewOrders[nSlot] = true;
        });
        return;
    case TRecordPage::Tickets:
        StartRead(TPageRead::Tickets, nSlot, MyContactsModule.MyContactsViewTickets, ContactRecordReads::GetContactTickets,
                  [nSlot, &timer] {
            // One read serves both ticket grids: each is rebuilt from the same record and has its
            // own flag.
            ContactViewTickets(nSlot, false);
            ContactViewHistoryTicket(nSlot, false);
            timer.bBuildgrdContactsContactsViewTickets[nSlot] = true;
            timer.bBuildgrdContactsContactsViewHistoryTickets[nSlot] = true;
        });
        return;
    }
}

bool ContactViewDatebook(int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // Five texts for six widths, the last column being the action column. Start and end are joined
    // into one text: 09:00 and 10:00 give "09:00 - 10:00". The state is worked out from the whole
    // row, not from a single field.
    for (const std::array<QString, 30> &row : Record(MyContactsModule.MyContactsViewDatebook, nSlot).vContactDatebookValue)
        vRows.append({ContactRecordRows::AppointmentDay(row[CONTACT_DATEBOOK_DATA]), row[CONTACT_DATEBOOK_START] + QStringLiteral(" - ") + row[CONTACT_DATEBOOK_END],
                      row[CONTACT_DATEBOOK_SUBJECT], ContactRecordRows::AppointmentTypeName(row[CONTACT_DATEBOOK_TYPE]),
                      ContactRecordRows::AppointmentStateName(ContactRecordRows::AppointmentState(row))});
    return ContactViewGrids::Build(QStringLiteral("ContactViewDatebook"), ContactViewControls(nSlot).datebook.grd,
                                   ContactRecordRows::AppointmentGridTitles(), {70, 145, -1, 100, 130, 100}, vRows, bUpdateImgEditOnly);
}

bool ContactViewOrders(int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // The record's fields are not in column order. Read against the titles, 0 is the proposal, 1
    // date and time, 2 status, 3 value, 4 user and 5 external code; only the value is formatted on
    // the way.
    for (const std::array<QString, 6> &row : Record(MyContactsModule.MyContactsViewOrders, nSlot).vContactOrdersValue)
        vRows.append({row[1], row[4], row[0], row[5], row[2], ContactRecordRows::ProposalValue(row[3])});
    return ContactViewGrids::Build(QStringLiteral("ContactViewOrders"), ContactViewControls(nSlot).orders.grd, Titles(vOrdersTitles),
                                   {120, 200, 90, 100, -1, 110, 100}, vRows, bUpdateImgEditOnly);
}

namespace {

// Shared by the Tickets page and the history's ticket sheet, which differ only in grid and name,
// so their columns cannot drift apart.
bool BuildTickets(const char *sName, QTableWidget *grid, int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // Read against the titles, field 0 is the ticket, 1 date and time, 2 status, 3 description and
    // 4 user.
    for (const std::array<QString, 5> &row : Record(MyContactsModule.MyContactsViewTickets, nSlot).vContactTicketsValue)
        vRows.append({row[1], row[4], row[0], row[2], row[3]});
    return ContactViewGrids::Build(QString::fromLatin1(sName), grid, Titles(vTicketsTitles), {120, 200, 90, 150, -1, 100},
                                   vRows, bUpdateImgEditOnly);
}

// Qt's isVisible is false as long as a parent is hidden, so a grid on a page that is not the
// current one does not count as shown.
bool Visible(QTableWidget *grid, int nSlot)
{
    return ContactViewHandlers::SlotInUse(nSlot) && grid && grid->isVisible();
}

} // namespace

bool ContactViewTickets(int nSlot, bool bUpdateImgEditOnly)
{
    return BuildTickets("ContactViewTickets", ContactViewControls(nSlot).tickets.grd, nSlot, bUpdateImgEditOnly);
}

bool ContactViewHistoryTicket(int nSlot, bool bUpdateImgEditOnly)
{
    return BuildTickets("ContactViewHistoryTicket", ContactViewControls(nSlot).historyGrids[nTicketSheet].grd, nSlot,
                        bUpdateImgEditOnly);
}

bool GridShown(int nSlot, TRecordPage tPage)
{
    return Visible(Page(nSlot, tPage).grd, nSlot);
}

bool HistoryTicketShown(int nSlot)
{
    return Visible(ContactViewControls(nSlot).historyGrids[nTicketSheet].grd, nSlot);
}

} // namespace ContactRecordPages
