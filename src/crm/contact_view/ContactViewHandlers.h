#pragma once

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

// Connects the handlers of a view just built.
void Bind(int nSlot, TContactsViewDynamic &c);

// Shows the side page nPage (side-bar order) of the slot's view.
void ShowSidePage(int nSlot, int nPage);
// The side page the slot's view shows (side-bar order), -1 for none.
int ShownSidePage(int nSlot);
// Shows the main page's data sheet (false) or its custom fields (true).
void ShowMainSheet(int nSlot, bool bCustom);

// Fills the keyboard's page cycle and side-bar clicks for the contact views.
void InstallKeys(TfrmPrincipal &window);

} // namespace ContactViewHandlers
