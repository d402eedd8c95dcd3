#include "history/systeminfo/SystemInfoTab.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/PageControl.h"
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

const char *const sListSideBarClicks[] = {
    "imgSystemInfoSideBarUserExtensionsListClick",
    "imgSystemInfoSideBarVirtualExtensionsListClick",
    "imgSystemInfoSideBarQueuesListClick",
};

// Opens the system-information module on the page last shown; no read starts.
void mniSystemInfoClick(TfrmPrincipal &window, SystemInfoTab &tab)
{
    const QAction *item = window.moduleButtons ? window.moduleButtons->MenuItem("mniSystemInfo") : nullptr;
    if (!item || !item->isEnabled() || !window.navigation)
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniSystemInfoClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("mniSystemInfoClick")), false, [&] {
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_SYSTEMINFO, "tabSystemInfo", window.moduleButtons->pnlCmdSelfManagement);
        if (tab.pgcSystemInfo->property("Tag").toInt() != 1) {
            tab.pgcSystemInfo->setVisible(true);
            tab.pgcSystemInfo->setProperty("Tag", 1);
        }
        return true;
    });
}

} // namespace

SystemInfoTab *InstallSystemInfoTab(TfrmPrincipal &window)
{
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabSystemInfo"));
    if (!page)
        return nullptr;
    auto *tab = new SystemInfoTab(*page);
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    SetCurrentSystemInfoTab(tab);
    tab->tabShown = [&window, page] { return window.pgcMain->currentWidget() == page; };
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_SYSTEMINFO, [&window, tab] { mniSystemInfoClick(window, *tab); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::SystemInfo, [tab](bool) { return tab->OpenPanels(); });
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabSystemInfo"), [tab] { tab->PlacePanels(); });
    if (window.Keys) {
        TMainWindowKeyHooks &hooks = window.Keys->Hooks;
        hooks.ShownPages[TPageCycle::SystemInfo] = [tab] {
            return TShownPage{0, tab->isVisible() ? tab->pgcSystemInfo->currentWidget()->objectName() : QString()};
        };
        for (std::size_t n = 0; n < std::size(sListSideBarClicks); ++n)
            hooks.SideBarImageClicks[QString::fromLatin1(sListSideBarClicks[n])] = [tab, n](int) {
                tab->SideBarClick(static_cast<TSystemInfoPage>(n));
            };
    }
    return tab;
}
