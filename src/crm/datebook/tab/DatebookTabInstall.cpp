/*
 * Creates the datebook tab and ties it to the main window. The hooks may be installed before the
 * tab exists, because the ones here look it up when they run. BuildDatebookTab makes it once, and
 * later calls return the same tab.
 */
#include "crm/datebook/tab/DatebookTab.h"

#include "crm/datebook/views/AppointmentViewHandlers.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLayout>
#include <QToolBar>

DatebookTab *BuildDatebookTab(TfrmPrincipal &window)
{
    if (DatebookTab *tab = CurrentDatebookTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabDatebook"));
    if (!page)
        return nullptr;
    auto *tab = new DatebookTab(*page);
    // The page sits under the toolbar (its page row hides there): the tab starts below it.
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    // Registered only after the margins are set, so whoever finds the tab finds it already placed
    // below the toolbar.
    SetCurrentDatebookTab(tab);
    return tab;
}

void InstallDatebookTab(TfrmPrincipal &window)
{
    // The opener keeps a reference to the window, which must outlive it.
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_DATEBOOK,
                                           [&window] { DatebookTabHandlers::imgCmdDatebookClick(window); });
    if (window.Keys)
        window.Keys->Hooks.imgDatebookDatebookListTabControlClick = [](int nTab) {
            AppointmentViewHandlers::imgDatebookDatebookListTabControlClick(nTab);
        };
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabDatebook"), [] {
            if (DatebookTab *tab = CurrentDatebookTab())
                DatebookTabHandlers::LayOutTab(*tab);
        });
}
