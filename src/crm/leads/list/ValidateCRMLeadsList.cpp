// The leads list's two steps, its re-filter, its pages and the copy of the
// shared table the layouts work on.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/CRMLook.h"
#include "crm/leads/stock/LeadCRMNotice.h"
#include "crm/leads/data/LeadReads.h"
#include "crm/leads/list/LeadRowAttributes.h"
#include "crm/leads/list/LeadsCharts.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/LeadsTexts.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "ui/shell/reads/BusyBars.h"

#include <mutex>

namespace {

// Frees the entries of page 1 and forgets every slot's page.
void ClearLeadEntries(TLeadsListSlots &list)
{
    for (int k = list.nTotal - 1; k >= 0; --k) {
        if (list.nPagePos[static_cast<std::size_t>(k)] == 1)
            if (LeadsListPage *page = CurrentLeadsListPage())
                page->DestroyEntry(k);
        list.sLeadID[static_cast<std::size_t>(k)] = sNoOpenLeadID;
        list.nPagePos[static_cast<std::size_t>(k)] = -1;
    }
}

void EndLeadsUpdating()
{
    MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = false;
    if (LeadsListPage *page = CurrentLeadsListPage())
        page->EndUpdate(true);
}

// The first configuration row whose description holds the text, upper-cased
// both; a text that names nothing gives an id no row has, so that the search
// finds nothing rather than dropping the condition.
QString IdByName(const QString &sName, const TBidimensionalStringArray &vTable, int nRows)
{
    if (sName.trimmed().isEmpty())
        return {};
    const QString sWanted = sName.trimmed().toUpper();
    for (int r = 0; r < nRows; ++r)
        if (vTable.value(2).value(r).toUpper().contains(sWanted))
            return vTable.value(1).value(r).trimmed();
    return QStringLiteral("-1");
}

TLeadsEntryLook Look(const QStringList &vRow, const TLeadRowAttributes &row)
{
    TLeadsEntryLook look;
    look.sLeadID = vRow[LEADS_LIST_COD];
    look.bOpen = MyLeadsModule.sLeadID != sNoOpenLeadID && look.sLeadID == MyLeadsModule.sLeadID;
    look.bOpenable = !row.bExpired && (!row.bInactive || MyLoginConf.bAgendaLeadPesquisarInativosAct);
    look.sRetry = vRow[LEADS_LIST_RETRY];
    look.sClass = LeadRows::ClassText(vRow);
    return look;
}

} // namespace

bool TValidateCRM::SetLocalLeadsVariables(int &nTotal, QList<QStringList> &vTable, std::vector<TCRMGenericDBInfo> &vFlags)
{
    const bool bCopied = guarded(QStringLiteral("TValidateCRM.SetLocalLeadsVariables"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("SetLocalLeadsVariables")), false, [&] {
        std::lock_guard lock(crsLeads);
        nTotal = MyLeadsModule.nTotalLeadsList;
        vTable = MyLeadsModule.vLeadsList;
        vFlags = MyLeadsModule.MyLeadsDBInfo;
        return true;
    });
    if (!bCopied)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(LeadsTexts::MSG_0040), nTrayNoticeSeconds);
    return bCopied;
}

bool TValidateCRM::SetUsedByOpenedTabLeadsVariable(int nSlot, bool bValue)
{
    const bool bSet = guarded(QStringLiteral("TValidateCRM.SetUsedByOpenedTabLeadsVariable"), LOG_TYPE_VALIDATE,
                              duringProcess(QStringLiteral("SetUsedByOpenedTabLeadsVariable")), false, [&] {
        std::lock_guard lock(crsLeads);
        MyLeadsModule.MyLeadsDBInfo.at(static_cast<std::size_t>(nSlot)).bUsedByOpenedTab = bValue;
        return true;
    });
    if (!bSet)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(LeadsTexts::MSG_0041), nTrayNoticeSeconds);
    return bSet;
}

bool TValidateCRM::LeadsList(bool bPesquisarInativos, const TLeadsListSearch &searchIn, bool bOnlyFilter,
                             const TContactsListFilters &filters, TCRM_Leads_ReadStep_OPT tReadStep)
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    const bool bResult = guarded(QStringLiteral("TValidateCRM.LeadsList"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("LeadsList")), false, [&] {
        if (leads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_NONE && !bOnlyFilter) {
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(LeadsTexts::MSG_7032), nInfoSeconds);
            return true;
        }
        if ((leads.bUpdatingList && tReadStep == CRM_LEAD_READ_FIRSTSTEP) || leads.bBlockingList)
            return true;
        leads.bUpdatingList = true;
        if (LeadsListPage *page = CurrentLeadsListPage())
            page->BeginUpdate(true);
        LeadsCharts::HideFunnel();
        leads.nProgressBarStep = 0;
        StartBusyBar(leads.nProgressBarStep);

        TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
        if (tReadStep == CRM_LEAD_READ_FIRSTSTEP && !bOnlyFilter) {
            if (MyLeadsModule.MyLeadsListPageInfo.nCurrentPage > 1)
                LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, filters);
            StopLeadsAutoOpen();
            TLeadsListSearch search = searchIn;
            search.sLeadCampaignID = IdByName(searchIn.sLeadCampaignID, MyCampaignsConf.vCampaigns,
                                              MyCampaignsConf.nTotalCampaigns);
            search.sLeadMailingID = IdByName(searchIn.sLeadMailingID, MyMailingsConf.vMailings,
                                             MyMailingsConf.nTotalMailings);
            MyLeadsModule.bUsingSearchArray = !search.IsEmpty();
            list.nTotalListPresented = list.nTotalListTotal = list.nTotalListNotViewed = 0;
            leads.MyLeadsListDynamic.nTotalListNotContacted = 0;
            // A read that cannot start leaves nothing to end it: the list ends its updating state now.
            if (!LeadReads::GetLeadsList(bPesquisarInativos, search))
                EndLeadsUpdating();
            return true;
        }
        ClearLeadEntries(list);
        if (tReadStep == CRM_LEAD_READ_SECONDSTEP)
            list.nTotal = 0;
        const bool bPresented = PresentLeadsList(filters, bOnlyFilter);
        EndLeadsUpdating();
        return bPresented;
    });
    if (!bResult)
        EndLeadsUpdating();
    return bResult;
}

bool TValidateCRM::PresentLeadsList(const TContactsListFilters &filters, bool bOnlyFilter)
{
    TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
    TCRMLeadsListDynamic &shared = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic;
    LeadsListPage *page = CurrentLeadsListPage();
    int n = 0;
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    if (!SetLocalLeadsVariables(n, vTable, vFlags))
        return false;

    int nCurrentPage = 1;
    std::vector<int> vPageOne;
    if (n >= 1 || bOnlyFilter) {
        list.nTotalListPresented = list.nTotalListTotal = list.nTotalListNotViewed = 0;
        shared.nTotalListNotContacted = 0;
        int nOnPage = 0;
        for (int r = n - 1; r >= 0; --r) {
            const auto nSlot = static_cast<std::size_t>(r);
            if (!vFlags[nSlot].bUsedByDB) {
                list.sLeadID[nSlot] = sNoOpenLeadID;
                list.nPagePos[nSlot] = -1;
            } else {
                const QStringList &vRow = vTable[r];
                const TLeadRowAttributes row = LeadRows::Derive(vRow);
                const bool bPresented = ContactRows::Presented(filters, row.common);
                ++list.nTotalListTotal;
                list.nTotalListNotViewed += row.common.bViewed ? 0 : 1;
                shared.nTotalListNotContacted += row.common.bContacted ? 0 : 1;
                int nTop = 0;
                if (bPresented) {
                    nTop = list.nTotalListPresented * nEntryStep;
                    ++list.nTotalListPresented;
                    if (++nOnPage > nCRMListPageSize) {
                        ++nCurrentPage;
                        nOnPage = 1;
                    }
                }
                list.nPagePos[nSlot] = bPresented ? nCurrentPage : -1;
                list.sLeadID[nSlot] = vRow[LEADS_LIST_COD];
                if (bPresented && nCurrentPage == 1) {
                    vPageOne.push_back(r);
                    if (page)
                        page->BuildEntry(r, row, Look(vRow, row), nTop);
                }
            }
            if (!bOnlyFilter)
                ++list.nTotal;
        }
        LeadsCharts::BuildLeadsChartFunnel();
        if (!MyLeadsModule.bUsingSearchArray) {
            const bool bNotice = shared.nTotalListNotContacted > 0;
            NotifyCRM(bNotice, bNotice);
        }
    }
    TCRMListPageInfo &pages = MyLeadsModule.MyLeadsListPageInfo;
    pages.nCurrentPage = 1;
    pages.nMaxPage = nCurrentPage;
    pages.nMaxMsg = list.nTotalListPresented;
    if (page) {
        page->PlaceSpacer(vPageOne);
        page->ShowCounters(list.nTotalListTotal, list.nTotalListNotViewed, shared.nTotalListNotContacted);
        if (pages.nMaxPage > 1)
            page->ShowPageBar(true, ContactRows::PageLabel(1, nCRMListPageSize, pages.nMaxMsg), 0, 1);
        else
            page->ShowPageBar(false, QString(), 0, 0);
    }
    return true;
}

bool TValidateCRM::LeadsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage,
                                       const TContactsListFilters &filters)
{
    LeadsListPage *page = CurrentLeadsListPage();
    const bool bChanged = guarded(QStringLiteral("TValidateCRM.LeadsListChangePage"), LOG_TYPE_VALIDATE,
                                  duringProcess(QStringLiteral("LeadsListChangePage")), false, [&] {
        TCRMListPageInfo &pages = MyLeadsModule.MyLeadsListPageInfo;
        const TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
        const std::optional<ContactRows::TPageTurn> turn = ContactRows::TurnPage(pages, tPage, bForceFirstPage);
        if (!turn)
            return false;
        const int nOld = turn->nOld;
        const int nNew = turn->nNew;
        if (page) {
            page->ShowPageBar(true, turn->sLabel, turn->nPreviousIndex, turn->nNextIndex);
            page->BeginUpdate(false);
        }
        int n = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        if (!SetLocalLeadsVariables(n, vTable, vFlags))
            return false;
        // The old page's panels first, so that the new page takes them all.
        for (int r = n - 1; r >= 0 && page; --r)
            if (vFlags[static_cast<std::size_t>(r)].bUsedByDB && list.nPagePos[static_cast<std::size_t>(r)] == nOld)
                page->DestroyEntry(r);
        std::vector<int> vOnPage;
        int k = 0;
        for (int r = n - 1; r >= 0; --r) {
            const auto nSlot = static_cast<std::size_t>(r);
            if (!vFlags[nSlot].bUsedByDB)
                continue;
            if (list.nPagePos[nSlot] != nNew)
                continue;
            const TLeadRowAttributes row = LeadRows::Derive(vTable[r]);
            if (!ContactRows::Presented(filters, row.common))
                continue;
            vOnPage.push_back(r);
            if (page)
                page->BuildEntry(r, row, Look(vTable[r], row), k * nEntryStep);
            ++k;
        }
        if (page)
            page->PlaceSpacer(vOnPage);
        return true;
    });
    if (page)
        page->EndUpdate(false);
    return bChanged;
}
