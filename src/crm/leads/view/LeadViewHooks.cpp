/*
 * Connects the leads list and the countdowns with the lead view: it stops the auto-open ring,
 * opens a lead by id or the next one the list offers, tells whether the view is shown and dials
 * the first phone. Both ways of opening end in OpenLeadInView, which brings up the module and its
 * view page before the lead is loaded. The widgets are reached through CurrentLeadsTab, whose null
 * result is checked where it is used.
 */
#include "crm/leads/view/LeadViewHooks.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/list/DatebookList.h"
#include "core/util/Guard.h"
#include "crm/leads/stock/LeadAutoOpen.h"
#include "crm/leads/view/LeadViewDial.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/LeadsModuleEntry.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>
#include <QProgressBar>

void StopLeadsAutoOpen()
{
    TCRMLeadsListDynamic &list = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic;
    // With the countdown not running there is nothing to undo, so a second call returns here.
    if (!MyLoginConf.bAgendaLeadAutoOpenAct || !list.bAutoOpenTimer)
        return;
    // Without a tab only the widgets are skipped; the flag below is still cleared.
    if (LeadsTab *tab = CurrentLeadsTab()) {
        if (auto *ring = tab->findChild<QProgressBar *>(QStringLiteral("prbLeadsLeadsListMainAutoOpen"))) {
            ring->setValue(0);
            ring->hide();
        }
        if (auto *title = tab->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListTitle")))
            title->move(17, title->y());
    }
    list.bAutoOpenTimer = false;
}

namespace {

// The leads module shown on its lead view, then the lead opened there.
bool OpenLeadInView(const QString &sLeadID)
{
    if (frmPrincipal)
        LeadsModuleEntry::mniLeadsClick(*frmPrincipal);
    // The tab is asked for after the module click, so that it is the one current once the module
    // is up.
    if (LeadsTab *tab = CurrentLeadsTab())
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsView);
    // The page has been switched by now, so a false result does not mean that the list is still in
    // front.
    return ValidateCRM && ValidateCRM->LeadsViewAtIndicationsList(sLeadID);
}

} // namespace

bool LeadEditAtLeadsAutoOpen()
{
    return guarded(QStringLiteral("TValidateCRM.LeadEditAtLeadsAutoOpen"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("LeadEditAtLeadsAutoOpen")), false, [] {
        int nTotal = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        if (!MyAppInfo.bIsRunning || !ValidateCRM || !ValidateCRM->SetLocalLeadsVariables(nTotal, vTable, vFlags))
            return false;
        // The choice is made in NextLeadToOpen, which is handed the datebook lookup as a function;
        // an empty id means that no lead was chosen.
        const QString sLeadID = LeadAutoOpen::NextLeadToOpen(nTotal, vTable, vFlags,
                                                             MyLeadsModule.MyLeadsListDynamic.sLeadID,
                                                             MyLeadsModule.bUsingSearchArray,
                                                             DatebookList::DatebookGetFutureEventsByLead);
        if (sLeadID.isEmpty())
            return false;
        return OpenLeadInView(sLeadID);
    });
}

bool OpenLeadView(const TOpenGenericLead &lead)
{
    return OpenLeadInView(lead.sLeadID);
}

bool LeadViewShown()
{
    const LeadsTab *tab = CurrentLeadsTab();
    return tab && tab->pgcLeadsLeads->currentWidget() == tab->tabLeadsLeadsView;
}

bool DialOpenLeadFirstPhone()
{
    const LeadsTab *tab = CurrentLeadsTab();
    // Row 0 is taken below, so a view without phone rows must leave here.
    if (!tab || tab->ViewPage()->PhoneRowCount() == 0)
        return false;
    return LeadViewDial::imgLeadsLeadsViewMainInfoPhoneExecuteClick(
        tab->ViewPage()->PhoneRow(0).imgLeadsLeadsViewMainInfoPhoneExecute, true);
}
