/*
 * Connects the history module to the main window: an opener for the navigation, a source of open
 * panels for the panel closers, and key hooks for page cycling and side-bar clicks. Only the
 * opener builds the tab, through BuildHistoryTab. The other hooks look it up with
 * CurrentHistoryTab each time they run, so before the first opening they report no panels and no
 * page, and their clicks do nothing.
 */
#include "history/pages/HistoryTab.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QLayout>

namespace {

// Kept in THistoryPage order, because the index is cast to the page: entry 3 opens Call.
const char *const sSideBarClicks[] = {
    "imgHistorySideBarHistorySummaryClick", "imgHistorySideBarHistoryLoginClick",
    "imgHistorySideBarHistoryPauseClick",   "imgHistorySideBarHistoryCallClick",
    "imgHistorySideBarHistoryRNAClick",     "imgHistorySideBarHistoryNPSClick",
};

// The tab is built on the module's first opening, in the agent's language,
// as the login would have left it.
HistoryTab *BuildHistoryTab(TfrmPrincipal &window)
{
    // A later opening returns here, so SetWindowLanguage does not reset the dates, filters and
    // page the agent left.
    if (HistoryTab *tab = CurrentHistoryTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabHistory"));
    if (!page)
        return nullptr;
    auto *tab = new HistoryTab(*page);
    // Registered before the texts are set, so code called from SetWindowLanguage can already find
    // the tab through CurrentHistoryTab.
    SetCurrentHistoryTab(tab);
    tab->SetWindowLanguage();
    return tab;
}

// Opens the history module on the page last shown.
void mniHistoryClick(TfrmPrincipal &window)
{
    // A disabled menu item also stops the opener when the navigation calls it. A found item proves
    // moduleButtons is not null, which the use below relies on.
    const QAction *item = window.moduleButtons ? window.moduleButtons->MenuItem("mniHistory") : nullptr;
    if (!item || !item->isEnabled() || !window.navigation)
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniHistoryClick"), LOG_TYPE_APP, duringProcess(QStringLiteral("mniHistoryClick")),
            false, [&] {
        HistoryTab *tab = BuildHistoryTab(window);
        if (!tab)
            return false;
        // ShowLeadChooser may be unset, so it is tested before the call; the chooser is put away
        // before the history page comes up.
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_HISTORY, "tabHistory", window.moduleButtons->pnlCmdSelfManagement);
        // Runs on the first opening only, as the constructor leaves Tag at 0.
        if (tab->pgcHistory->property("Tag").toInt() != 1) {
            tab->pgcHistory->setVisible(true);
            tab->pgcHistory->setProperty("Tag", 1);
        }
        return true;
    });
}

} // namespace

void InstallHistoryTab(TfrmPrincipal &window)
{
    // The opener holds the window by reference, so the window has to outlive it.
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_HISTORY, [&window] { mniHistoryClick(window); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::History, [](bool) {
            HistoryTab *tab = CurrentHistoryTab();
            return tab ? tab->OpenPanels() : std::vector<TSlideInPanel>{};
        });
    if (window.Keys) {
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::History] = [] {
            const HistoryTab *tab = CurrentHistoryTab();
            // A tab that exists but lies behind another module counts as not shown and gives an
            // empty page name.
            const bool bShown = tab && tab->isVisible();
            return TShownPage{0, bShown ? tab->pgcHistory->currentWidget()->objectName() : QString()};
        };
        // n is copied into each hook, so every key name keeps its own page after the loop ends.
        for (std::size_t n = 0; n < std::size(sSideBarClicks); ++n)
            hooks.SideBarImageClicks[QString::fromLatin1(sSideBarClicks[n])] = [n](int) {
                if (HistoryTab *tab = CurrentHistoryTab())
                    tab->SideBarClick(static_cast<THistoryPage>(n));
            };
    }
}
