/*
 * Builds the leads tab as a page control holding a list page and a lead view page, and ties it to
 * the main window. BuildLeadsTab creates the tab on the widget named tabLeads and records it with
 * SetCurrentLeadsTab, from where the rest of the leads code reaches it. The layout, panel and key
 * callbacks that InstallLeadsTab registers read that shared pointer when they run, so they may be
 * registered before the tab exists.
 */
#include "crm/leads/LeadsTab.h"

#include "core/records/Variables.h"
#include "crm/CRMWidgets.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleEntry.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTabTextRows.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"

#include <QLayout>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself when the widget is destroyed, so CurrentLeadsTab gives null
// after that and not a dangling pointer.
QPointer<LeadsTab> currentLeadsTab;

} // namespace

LeadsTab *CurrentLeadsTab()
{
    return currentLeadsTab;
}

void SetCurrentLeadsTab(LeadsTab *tab)
{
    currentLeadsTab = tab;
}

LeadsTab::LeadsTab(QWidget &tabLeads) : QWidget(&tabLeads)
{
    setObjectName(QStringLiteral("pnlLeadsMain"));
    // A widget holds one layout at a time, so one already on the page is reused; Qt refuses a
    // second.
    auto *pageLayout = tabLeads.layout() ? tabLeads.layout() : new QVBoxLayout(&tabLeads);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcLeadsLeads = new PageControl(this);
    pgcLeadsLeads->setObjectName(QStringLiteral("pgcLeadsLeads"));
    // With the bar hidden there are no tabs to click; the page changes through setCurrentWidget,
    // as in ResetForLogin.
    pgcLeadsLeads->tabBar()->hide();
    pgcLeadsLeads->SetKeyboardPaging(false);
    pgcLeadsLeads->setDocumentMode(true);
    pgcLeadsLeads->setProperty("Tag", 0);
    tabLeadsLeadsList = NamedPage(pgcLeadsLeads, "tabLeadsLeadsList");
    tabLeadsLeadsView = NamedPage(pgcLeadsLeads, "tabLeadsLeadsView");
    layout->addWidget(pgcLeadsLeads);

    auto *listLayout = new QVBoxLayout(tabLeadsLeadsList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listPage = new LeadsListPage(tabLeadsLeadsList);
    listLayout->addWidget(listPage);

    auto *viewLayout = new QVBoxLayout(tabLeadsLeadsView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewPage = new LeadViewPage(tabLeadsLeadsView);
    viewLayout->addWidget(viewPage);
}

void LeadsTab::SetWindowLanguage()
{
    // The table covers the controls named in LeadsTabTextRows; the two pages then set the texts
    // they handle themselves.
    WindowTextApplier::Apply(*this, LeadsTabTextRows(), nLanguage);
    listPage->SetWindowLanguage();
    viewPage->SetWindowLanguage();
}

void LeadsTab::ResetForLogin()
{
    // The bound is inclusive: entries 0 to nLeadsListRows are destroyed, one more than
    // nLeadsListRows itself.
    for (int r = 0; r <= nLeadsListRows; ++r)
        listPage->DestroyEntry(r);
    listPage->FreeSpacer();
    listPage->ShowCounters({0, 0, 0});
    listPage->ShowPageBar(false, QString(), 0, 0);
    // Returns to the list page, so a lead view left showing by the previous login does not stay in
    // front.
    pgcLeadsLeads->setCurrentWidget(tabLeadsLeadsList);
    pgcLeadsLeads->setProperty("Tag", 0);
}

LeadsTab *BuildLeadsTab(TfrmPrincipal &window)
{
    if (LeadsTab *tab = CurrentLeadsTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabLeads"));
    if (!page)
        return nullptr;
    auto *tab = new LeadsTab(*page);
    // The CRM pages sit under the toolbar (their page row hides there): the tab starts below it.
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    SetCurrentLeadsTab(tab);
    return tab;
}

void InstallLeadsTab(TfrmPrincipal &window)
{
    // The navigation, closers, layout and keys are tested one by one, so a window lacking one of
    // them still gets the others.
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_CRM_LEADS, [&window] { LeadsModuleEntry::mniLeadsClick(window); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::LeadsList, [](bool) {
            LeadsTab *tab = CurrentLeadsTab();
            if (!tab)
                return std::vector<TSlideInPanel>{};
            // The two closures below keep this guarded pointer, so a click or leave that arrives
            // after the list page is destroyed does nothing.
            QPointer<LeadsListPage> list = tab->ListPage();
            LeadViewPage *view = tab->ViewPage();
            const auto click = [list] {
                if (list)
                    list->imgLeadsLeadsListFilterLeadClick();
            };
            const auto leave = [list] {
                if (list)
                    list->imgLeadsLeadsListFilterLeadMouseLeave();
            };
            return std::vector<TSlideInPanel>{{list->FilterPanel(), click, leave},
                                              {view->ForwardPanel(), [view] { view->CloseForwardPanel(); }, {}}};
        });
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabLeads"), [] {
            if (LeadsTab *tab = CurrentLeadsTab())
                LeadsModuleEntry::LayOutTab(*tab);
        });
    if (window.Keys) {
        // Ctrl+Tab steps through the lead view's side pages while the view is shown.
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::LeadsView] = [] {
            const LeadsTab *tab = CurrentLeadsTab();
            const bool bShown =
                tab && tab->isVisible() && tab->pgcLeadsLeads->currentWidget() == tab->tabLeadsLeadsView;
            // An empty TShownPage is the answer when there is no tab, when the tab is hidden and
            // when the list page is in front.
            return bShown ? TShownPage{0, LeadViewPage::SidePageName(tab->ViewPage()->SidePage())} : TShownPage{};
        };
        // One hook for each side image, keyed by the image's name plus "Click". The index is
        // captured by value, so each hook keeps its own n after the loop ends.
        for (int n = 0; n < LeadViewPage::nSidePages; ++n)
            hooks.SideBarImageClicks[LeadViewPage::SideImageName(n) + QStringLiteral("Click")] = [n](int) {
                if (LeadsTab *tab = CurrentLeadsTab())
                    tab->ViewPage()->SideImageClick(n);
            };
    }
}
