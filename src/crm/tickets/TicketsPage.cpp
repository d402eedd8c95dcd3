/*
 * Puts the tickets web page on its tab and opens it from the CRM menu. Install builds the page,
 * remembers it for Current and registers mniTicketsClick as the module's opener, so a module
 * opening and a direct call take the same path.
 */
#include "crm/tickets/TicketsPage.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QPointer>

namespace {

QPointer<WebModulePage> currentPage;

} // namespace

namespace TicketsPage {

WebModulePage *Current()
{
    return currentPage;
}

WebModulePage *Install(TfrmPrincipal &window)
{
    auto *tab = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabTickets"));
    if (!tab)
        return nullptr;
    auto *page = new WebModulePage(*tab, QStringLiteral("Tickets"));
    currentPage = page;
    // The opener keeps a reference to the window and a plain pointer to the page, so both have to
    // outlive it.
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_CRM_TICKETS, [&window, page] { mniTicketsClick(window, *page); });
    return page;
}

void mniTicketsClick(TfrmPrincipal &window, WebModulePage &page)
{
    if (!window.moduleButtons || !window.moduleButtons->pnlCmdCRM->isEnabled())
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniTicketsClick"), LOG_TYPE_APP, duringProcess(QStringLiteral("mniTicketsClick")),
            false, [&] {
                // The chooser callback may be unset, so it is tested first; an open lead choice is
                // closed before the page changes.
                if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
                    window.navigation->ShowLeadChooser(false);
                window.navigation->ShowModulePage(MODULE_CRM_TICKETS, "tabTickets", window.moduleButtons->pnlCmdCRM);
                page.FirstOpen(MyLoginConf.sTicketURLNavigateView);
                return true;
            });
}

} // namespace TicketsPage
