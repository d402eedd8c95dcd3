#pragma once

class TfrmPrincipal;
class WebModulePage;

// The tickets tab: the platform's tickets web page, shown by the CRM menu's
// Tickets item and loaded at the first opening of the run.
namespace TicketsPage {

// Builds the page on tabTickets and makes it the tickets module's opener;
// null when the window has no tickets tab.
WebModulePage *Install(TfrmPrincipal &window);
// The page Install built, while it lives.
WebModulePage *Current();
// The CRM menu's Tickets item; nothing while the CRM button is disabled.
void mniTicketsClick(TfrmPrincipal &window, WebModulePage &page);

} // namespace TicketsPage
