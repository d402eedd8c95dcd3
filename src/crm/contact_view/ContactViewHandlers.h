#pragma once

class QLabel;
class QLineEdit;
class QWidget;
class TfrmPrincipal;
struct TContactsViewDynamic;

// The contact view's own handlers: the side bar's pages, the main page's two
// sheets, the history sheets, the modified flag on typing and the browser
// bar. Each handler finds its view by the Tag of the control it serves.
namespace ContactViewHandlers {

// The eight side pages in side-bar order.
inline constexpr int nSidePages = 8;
inline constexpr const char *vSidePages[nSidePages] = {
    "tabContactsContactsViewMain",     "tabContactsContactsViewHistory",     "tabContactsContactsViewEvents",
    "tabContactsContactsViewContactsLink", "tabContactsContactsViewIndications", "tabContactsContactsViewDatebook",
    "tabContactsContactsViewOrders",   "tabContactsContactsViewTickets"};
// Their side-bar images, whose handlers take the image's name and "Click" or "MouseEnter".
inline constexpr const char *vSideImageNames[nSidePages] = {
    "imgContactsContactsViewMain",         "imgContactsContactsViewHistory",     "imgContactsContactsViewEvents",
    "imgContactsContactsViewContactsLink", "imgContactsContactsViewIndications", "imgContactsContactsViewDatebook",
    "imgContactsContactsViewOrders",       "imgContactsContactsViewTickets"};
inline constexpr int nHistoryPage = 1;
inline constexpr int nEventsPage = 2;
inline constexpr int nContactsLinkPage = 3;
inline constexpr int nIndicationsPage = 4;
inline constexpr int nDatebookPage = 5;
inline constexpr int nTicketsPage = 7;
// The side bar's pictures at rest in side-bar order; the next index is the
// picture of the shown or hovered page.
inline constexpr int vSideImages[nSidePages] = {4, 8, 10, 48, 6, 12, 44, 46};

// A slot 0 to 9 that holds an open view; handlers act only for such a slot.
bool SlotInUse(int nSlot);

// Marks the slot's view as changed: the save image comes on and the slot's
// strip picture shows the change.
void MarkModified(int nSlot);
// Typing in a field of a phone, e-mail, address or custom-field row marks its
// view as changed (its Tag div 100 gives the slot).
void WatchRowValue(QLineEdit *value);

// Connects the handlers of a view just built.
void Bind(int nSlot, TContactsViewDynamic &c);

// Shows the side page nPage (side-bar order) of the slot's view.
void ShowSidePage(int nSlot, int nPage);
// Shows the side page and reads what it lists.
void OpenSidePage(int nSlot, int nPage);
// The side page the slot's view shows (side-bar order), -1 for none.
int ShownSidePage(int nSlot);
// The side bar with the shown page's picture active and the others at rest.
void PaintSideBar(int nSlot);
// Shows the main page's data sheet (false) or its custom fields (true).
void ShowMainSheet(int nSlot, bool bCustom);
bool ShowsCustomSheet(int nSlot);
// The history sheet shown (selector order: Timeline, call, chat, offline
// message, notes, NPS, ticket), -1 for none.
int ShownHistorySheet(int nSlot);
// A sheet switch label: black and underlined when on, grey without its line when off.
void MarkSwitch(QLabel *label, QWidget *underline, bool bOn);

// Fills the keyboard's page cycle and side-bar clicks for the contact views.
void InstallKeys(TfrmPrincipal &window);

} // namespace ContactViewHandlers
