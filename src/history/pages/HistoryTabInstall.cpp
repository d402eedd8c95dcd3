#include "history/pages/HistoryTab.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QLayout>

namespace {

const char *const sSideBarClicks[] = {
    "imgHistorySideBarHistorySummaryClick", "imgHistorySideBarHistoryLoginClick",
    "imgHistorySideBarHistoryPauseClick",   "imgHistorySideBarHistoryCallClick",
    "imgHistorySideBarHistoryRNAClick",     "imgHistorySideBarHistoryNPSClick",
};

// Opens the history module on the page last shown.
void mniHistoryClick(TfrmPrincipal &window, HistoryTab &tab)
{
    const QAction *item = window.moduleButtons ? window.moduleButtons->MenuItem("mniHistory") : nullptr;
    if (!item || !item->isEnabled() || !window.navigation)
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniHistoryClick"), LOG_TYPE_APP, duringProcess(QStringLiteral("mniHistoryClick")),
            false, [&] {
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_HISTORY, "tabHistory", window.moduleButtons->pnlCmdSelfManagement);
        if (tab.pgcHistory->property("Tag").toInt() != 1) {
            tab.pgcHistory->setVisible(true);
            tab.pgcHistory->setProperty("Tag", 1);
        }
        return true;
    });
}

} // namespace

HistoryTab *InstallHistoryTab(TfrmPrincipal &window)
{
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabHistory"));
    if (!page)
        return nullptr;
    auto *tab = new HistoryTab(*page);
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    SetCurrentHistoryTab(tab);
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_HISTORY, [&window, tab] { mniHistoryClick(window, *tab); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::History, [tab](bool) { return tab->OpenPanels(); });
    if (window.Keys) {
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::History] = [tab] {
            return TShownPage{0, tab->isVisible() ? tab->pgcHistory->currentWidget()->objectName() : QString()};
        };
        for (std::size_t n = 0; n < std::size(sSideBarClicks); ++n)
            hooks.SideBarImageClicks[QString::fromLatin1(sSideBarClicks[n])] = [tab, n](int) {
                tab->SideBarClick(static_cast<THistoryPage>(n));
            };
    }
    return tab;
}
