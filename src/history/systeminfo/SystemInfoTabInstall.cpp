/*
 * Connects the system-information tab to the main window through callbacks for module opening,
 * slide-in panels, page layout, page keys and side-bar clicks. The opener builds the tab and
 * records it with SetCurrentSystemInfoTab; the other callbacks look it up with
 * CurrentSystemInfoTab when they run. They can therefore be registered before the tab exists, and
 * until then they do nothing or give an empty answer. The opener keeps a reference to the window,
 * so the window must outlive it.
 */
#include "history/systeminfo/SystemInfoTab.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QLayout>

namespace {

// The position is the TSystemInfoPage value: entry 2 is registered to open Queues. Keep this order
// and the enum's order the same.
const char *const sListSideBarClicks[] = {
    "imgSystemInfoSideBarUserExtensionsListClick",
    "imgSystemInfoSideBarVirtualExtensionsListClick",
    "imgSystemInfoSideBarQueuesListClick",
};

// The tab is built on the module's first opening, in the agent's language,
// as the login would have left it.
SystemInfoTab *BuildSystemInfoTab(TfrmPrincipal &window)
{
    // A tab already recorded is returned as it is, so opening the module again keeps its page and
    // filters.
    if (SystemInfoTab *tab = CurrentSystemInfoTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabSystemInfo"));
    if (!page)
        return nullptr;
    auto *tab = new SystemInfoTab(*page);
    SetCurrentSystemInfoTab(tab);
    // Compares the pages at each call, so the answer follows every later page change.
    tab->tabShown = [&window, page] { return window.pgcMain->currentWidget() == page; };
    tab->SetWindowLanguage();
    return tab;
}

// Opens the system-information module on the page last shown; no read starts.
void mniSystemInfoClick(TfrmPrincipal &window)
{
    const QAction *item = window.moduleButtons ? window.moduleButtons->MenuItem("mniSystemInfo") : nullptr;
    // Past this test moduleButtons is known to be set, because without it item is null. The panel
    // argument below relies on that.
    if (!item || !item->isEnabled() || !window.navigation)
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniSystemInfoClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("mniSystemInfoClick")), false, [&] {
        SystemInfoTab *tab = BuildSystemInfoTab(window);
        if (!tab)
            return false;
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_SYSTEMINFO, "tabSystemInfo", window.moduleButtons->pnlCmdSelfManagement);
        // A property that was never set reads as 0, so the pages are made visible on the first
        // opening only.
        if (tab->pgcSystemInfo->property("Tag").toInt() != 1) {
            tab->pgcSystemInfo->setVisible(true);
            tab->pgcSystemInfo->setProperty("Tag", 1);
        }
        return true;
    });
}

} // namespace

void InstallSystemInfoTab(TfrmPrincipal &window)
{
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_SYSTEMINFO, [&window] { mniSystemInfoClick(window); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::SystemInfo, [](bool) {
            SystemInfoTab *tab = CurrentSystemInfoTab();
            return tab ? tab->OpenPanels() : std::vector<TSlideInPanel>{};
        });
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabSystemInfo"), [] {
            if (SystemInfoTab *tab = CurrentSystemInfoTab())
                tab->PlacePanels();
        });
    if (window.Keys) {
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::SystemInfo] = [] {
            const SystemInfoTab *tab = CurrentSystemInfoTab();
            const bool bShown = tab && tab->isVisible();
            return TShownPage{0, bShown ? tab->pgcSystemInfo->currentWidget()->objectName() : QString()};
        };
        // The index is captured by value because the click comes long after the loop has ended.
        for (std::size_t n = 0; n < std::size(sListSideBarClicks); ++n)
            hooks.SideBarImageClicks[QString::fromLatin1(sListSideBarClicks[n])] = [n](int) {
                if (SystemInfoTab *tab = CurrentSystemInfoTab())
                    tab->SideBarClick(static_cast<TSystemInfoPage>(n));
            };
    }
}
