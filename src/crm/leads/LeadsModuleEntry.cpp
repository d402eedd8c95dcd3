#include "crm/leads/LeadsModuleEntry.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

namespace LeadsModuleEntry {

void mniLeadsClick(TfrmPrincipal &window)
{
    if (!window.moduleButtons || !window.moduleButtons->pnlCmdCRM->isEnabled())
        return;
    guarded(QStringLiteral("TfrmPrincipal.mniLeadsClick"), LOG_TYPE_APP, duringProcess(QStringLiteral("mniLeadsClick")),
            false, [&] {
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_CRM_LEADS, "tabLeads", window.moduleButtons->pnlCmdCRM);
        LeadsTab *tab = CurrentLeadsTab();
        if (!tab || tab->pgcLeadsLeads->property("Tag").toInt() == 1)
            return true;
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsList);
        LeadsListPage *page = tab->ListPage();
        // The first opening shows the leads not contacted yet.
        IndexedImage *contacted = page->Toggle(2);
        contacted->setProperty("Tag", 1);
        contacted->SetImageIndex(64);
        page->ViewClick(0);
        // A list the stock cycle read before this opening was laid out with no filter on: it is
        // filtered again, so that the lit image holds for the rows shown.
        if (ValidateCRM)
            ValidateCRM->LeadsList(false, page->SearchTexts(), MyLeadsModule.MyLeadsListDynamic.nTotal > 0,
                                   page->Filters(), CRM_LEAD_READ_FIRSTSTEP);
        tab->pgcLeadsLeads->setProperty("Tag", 1);
        return true;
    });
}

void LayOutTab(LeadsTab &tab)
{
    tab.ListPage()->LayOut();
}

} // namespace LeadsModuleEntry
