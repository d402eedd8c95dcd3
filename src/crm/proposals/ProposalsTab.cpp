/*
 * Builds the proposals tab and joins it to the main window's menu, layout, keys and login.
 * InstallProposalsTab registers handlers, and the widgets are made by the first mniProposalsClick,
 * so code that runs in between must expect no current tab. The page control's "Tag" property is 0
 * until the first opening is done and 1 afterwards; a login sets it back to 0, which brings the
 * list page and its first read again. StartProposals also renews the shared module record, under
 * the controller's proposals lock.
 */
#include "crm/proposals/ProposalsTab.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/CRMWidgets.h"
#include "crm/ProposalsOpeners.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/list/ProposalsListTable.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTabTextRows.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"

#include <QLayout>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

#include <mutex>

namespace {

// A QPointer turns null when its widget is destroyed, so a tab deleted with its parent page reads
// as no tab.
QPointer<ProposalsTab> currentProposalsTab;

} // namespace

ProposalsTab *CurrentProposalsTab()
{
    return currentProposalsTab;
}

void SetCurrentProposalsTab(ProposalsTab *tab)
{
    currentProposalsTab = tab;
}

// Uses the page's layout if it has one, since a widget cannot take a second. The tab bar is hidden
// and keyboard paging switched off, which leaves the change between list and view to the code.
ProposalsTab::ProposalsTab(QWidget &tabProposals) : QWidget(&tabProposals)
{
    setObjectName(QStringLiteral("pnlProposalsMain"));
    auto *pageLayout = tabProposals.layout() ? tabProposals.layout() : new QVBoxLayout(&tabProposals);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcProposalsProposals = new PageControl(this);
    pgcProposalsProposals->setObjectName(QStringLiteral("pgcProposalsProposals"));
    pgcProposalsProposals->tabBar()->hide();
    pgcProposalsProposals->SetKeyboardPaging(false);
    pgcProposalsProposals->setDocumentMode(true);
    pgcProposalsProposals->setProperty("Tag", 0);
    tabProposalsProposalsList = NamedPage(pgcProposalsProposals, "tabProposalsProposalsList");
    tabProposalsProposalView = NamedPage(pgcProposalsProposals, "tabProposalsProposalView");
    layout->addWidget(pgcProposalsProposals);

    auto *listLayout = new QVBoxLayout(tabProposalsProposalsList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listPage = new ProposalsListPage(tabProposalsProposalsList);
    listLayout->addWidget(listPage);
}

// The list page exists from the constructor on, but the view is installed later and so is tested
// first.
void ProposalsTab::SetWindowLanguage()
{
    WindowTextApplier::Apply(*this, ProposalsTabTextRows(), nLanguage);
    listPage->SetWindowLanguage();
    if (viewPage)
        viewPage->SetWindowLanguage();
}

void ProposalsTab::ResetForLogin()
{
    if (viewPage) {
        ProposalView::ProposalViewCancelEdit();
        // The login dressed the window before this reset: the emptied view takes its texts again.
        viewPage->SetWindowLanguage();
    }
    // The bound is inclusive because the slots hold nProposalsListRows + 1 rows, 0 to 1000.
    for (int r = 0; r <= nProposalsListRows; ++r)
        listPage->DestroyEntry(r);
    listPage->FreeSpacer();
    // The previous agent's search criteria go with him.
    listPage->cmdProposalsProposalsListClearExecClick();
    listPage->ShowCounters({0});
    listPage->ShowPageBar(false, QString(), 0, 0);
    pgcProposalsProposals->setCurrentWidget(tabProposalsProposalsList);
    // With the mark at 0, the next mniProposalsClick goes through the first opening again.
    pgcProposalsProposals->setProperty("Tag", 0);
}

namespace {

// The tab is built on the module's first opening, in the agent's language,
// as the login would have left it.
ProposalsTab *BuildProposalsTab(TfrmPrincipal &window)
{
    // A tab already built is handed back, so repeated clicks do not build another. Null comes back
    // when the window has no "tabProposals" page.
    if (ProposalsTab *tab = CurrentProposalsTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabProposals"));
    if (!page)
        return nullptr;
    auto *tab = new ProposalsTab(*page);
    // The CRM pages sit under the toolbar (their page row hides there): the tab starts below it.
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    // The tab is made current before the view is installed, and the texts are applied last so that
    // they reach the view as well.
    SetCurrentProposalsTab(tab);
    ProposalView::InstallProposalView(*tab);
    tab->SetWindowLanguage();
    return tab;
}

} // namespace

void InstallProposalsTab(TfrmPrincipal &window)
{
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_CRM_PROPOSALS, [&window] { mniProposalsClick(window); });
    // The contact view's proposal pages show this module before they open a proposal.
    ProposalView::InstallOpeners();
    // The current set is taken, changed in one place and put back, which keeps the openers already
    // registered by others.
    TProposalsOpeners openers = CurrentProposalsOpeners();
    openers.mniProposalsClick = [&window] { mniProposalsClick(window); };
    SetProposalsOpeners(std::move(openers));
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabProposals"), [] {
            // The window can be laid out before the module is first opened; there is nothing to
            // size then.
            if (ProposalsTab *tab = CurrentProposalsTab()) {
                tab->ListPage()->LayOut();
                tab->viewPage->ResizeProposalsProposalViewCustomInfo();
            }
        });
    if (window.Keys) {
        // Ctrl+Tab steps through the proposal view's side pages while the view is shown.
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::ProposalsView] = [] {
            const ProposalsTab *tab = CurrentProposalsTab();
            ProposalViewPage *view = tab ? tab->viewPage : nullptr;
            // The view counts as shown when the tab is visible and the view is its current page.
            // Otherwise an empty TShownPage is returned, as it is before the tab is built.
            const bool bShown = view && tab->isVisible() &&
                                tab->pgcProposalsProposals->currentWidget() == tab->tabProposalsProposalView;
            return bShown ? TShownPage{0, view->pgcProposalsProposalView->currentWidget()->objectName()} : TShownPage{};
        };
        // n is captured by value because the hook runs long after the loop has ended. The hook
        // emits the image's own clicked signal, so a key takes the same path as the mouse.
        for (int n = 0; n < ProposalViewPage::nSidePages; ++n)
            hooks.SideBarImageClicks[ProposalViewPage::SideImageName(n) + QStringLiteral("Click")] = [n](int) {
                const ProposalsTab *tab = CurrentProposalsTab();
                if (ProposalViewPage *view = tab ? tab->viewPage : nullptr)
                    emit view->vSideImages[static_cast<std::size_t>(n)]->clicked();
            };
    }
}

void mniProposalsClick(TfrmPrincipal &window)
{
    if (!window.moduleButtons || !window.moduleButtons->pnlCmdCRM->isEnabled())
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniProposalsClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("mniProposalsClick")), false, [&] {
        // The lead chooser is closed before the module's page is shown. The opener is tested first
        // because it may not be set.
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        ProposalsTab *tab = BuildProposalsTab(window);
        if (!tab)
            return false;
        // This comes before the test of the mark, so later visits also bring the module's page to
        // the front.
        window.navigation->ShowModulePage(MODULE_CRM_PROPOSALS, "tabProposals", window.moduleButtons->pnlCmdCRM);
        // Later visits keep the page that was shown and read nothing.
        if (tab->pgcProposalsProposals->property("Tag").toInt() == 1)
            return true;
        tab->pgcProposalsProposals->setCurrentWidget(tab->tabProposalsProposalsList);
        // The first read is asked for when the last layout placed no entries and the controller
        // exists.
        if (MyProposalsModule.MyProposalsListDynamic.nTotal < 1 && ValidateCRM)
            ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_FIRSTSTEP);
        // Set at the end: an opening that stopped earlier for want of a tab leaves the mark at 0,
        // and the next click tries again.
        tab->pgcProposalsProposals->setProperty("Tag", 1);
        return true;
    });
}

// Order matters here: the read flags and the tab's entries are cleared first, then the record
// behind them is replaced. Without a controller the record stays as it is, and the result is true
// all the same.
bool StartProposals()
{
    TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
    state.bUpdatingList = false;
    state.bReadyToGetList = false;
    state.nProgressBarStep = 0;
    MyAppControl.MyCRMInfo.MyProposalsViewDynamic = TViewDynamicState{};
    if (ProposalsTab *tab = CurrentProposalsTab())
        tab->ResetForLogin();
    if (!ValidateCRM)
        return true;
    // The read thread writes the table under this lock, so replacing the record without it could
    // collide with a read still running.
    std::lock_guard lock(ValidateCRM->crsProposals);
    MyProposalsModule = TProposalsModule{};
    // The new record starts with an empty table, which gets its rows here when the agent has the
    // module.
    if (MyLoginConf.bProposalsAct)
        ProposalsListTable::Size(MyProposalsModule);
    return true;
}
