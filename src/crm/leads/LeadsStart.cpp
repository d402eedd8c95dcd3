/*
 * Puts the leads state back to its login values in two steps: the counters, flags and tab first,
 * without the lock, then MyLeadsModule under crsLeads, a step skipped while ValidateCRM is null.
 */
#include "crm/leads/LeadsStart.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsTab.h"

#include <mutex>

bool StartLeads()
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
    leads.nLastCountRequest = 0;
    leads.bUpdatingList = false;
    leads.bBlockingList = false;
    leads.MyLeadsListDynamic = TCRMLeadsListDynamic{};
    MyAppControl.MyCRMInfo.MyLeadsViewDynamic = TLeadsViewDynamicState{};
    if (LeadsTab *tab = CurrentLeadsTab())
        tab->ResetForLogin();
    if (!ValidateCRM)
        return true;
    std::lock_guard lock(ValidateCRM->crsLeads);
    MyLeadsModule = TLeadsModule{};
    // Sized after the record is replaced; the fresh TLeadsModule would otherwise discard it.
    if (MyLoginConf.bLeadsAct)
        LeadsListTable::Size(MyLeadsModule);
    return true;
}
