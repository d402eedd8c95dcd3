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
#include "crm/list/ListSteps.h"
#include "crm/list/ListTableCopy.h"


namespace {

// The first configuration row whose description holds the text, upper-cased
// both; a text that names nothing gives an id no row has, so that the search
// finds nothing rather than dropping the condition.
QString IdByName(const QString &sName, const TBidimensionalStringArray &vTable, int nRows)
{
    // A blank name gives a blank id, not -1, so that a field left empty does not turn the read
    // into a search that finds nothing.
    if (sName.trimmed().isEmpty())
        return {};
    const QString sWanted = sName.trimmed().toUpper();
    // The table is indexed by column first, 2 for the description and 1 for the id. The match is
    // on a part of the text and the first row wins: with Gold Plus in row 0 and Gold in row 1,
    // typing gold gives the id of row 0.
    for (int r = 0; r < nRows; ++r)
        if (vTable.value(2).value(r).toUpper().contains(sWanted))
            return vTable.value(1).value(r).trimmed();
    return QStringLiteral("-1");
}

TLeadsEntryLook Look(const QStringList &vRow, const TLeadRowAttributes &row)
{
    TLeadsEntryLook look;
    look.sLeadID = vRow[LEADS_LIST_COD];
    // With no lead open the module holds sNoOpenLeadID, which must not be taken for the id of a
    // row, hence the test before the comparison.
    look.bOpen = MyLeadsModule.sLeadID != sNoOpenLeadID && look.sLeadID == MyLeadsModule.sLeadID;
    // An expired lead cannot be opened whatever the configuration; an inactive one can when the
    // login's setting allows it.
    look.bOpenable = !row.bExpired && (!row.bInactive || MyLoginConf.bAgendaLeadPesquisarInativosAct);
    look.sRetry = vRow[LEADS_LIST_RETRY];
    look.sClass = LeadRows::ClassText(vRow);
    return look;
}

// The leads list's parts for the shared list steps; filters choose the rows.
struct TLeadsListParts {
    explicit TLeadsListParts(TValidateCRM &crm, const TContactsListFilters &filters);

    // Declared before parts because the initialiser of parts already uses list's fields, and
    // members are initialised in declaration order. The closures in parts keep this, so the object
    // must stay where it was built while ListSteps uses it.
    TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
    TCRMLeadsListDynamic &shared = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic;
    TListParts parts;
};

TLeadsListParts::TLeadsListParts(TValidateCRM &crm, const TContactsListFilters &filters)
    : parts{QStringLiteral("Leads"),
            MyAppControl.MyCRMInfo.MyLeads,
            MyLeadsModule.MyLeadsListPageInfo,
            list.nTotal,
            list.nTotalListPresented,
            list.sLeadID,
            list.nPagePos,
            sNoOpenLeadID,
            LEADS_LIST_COD,
            [] { return CurrentLeadsListPage(); },
            [&crm](TListTable &t) { return crm.SetLocalLeadsVariables(t.nTotal, t.vTable, t.vFlags); },
            [filters](const QStringList &vRow) { return ContactRows::Presented(filters, LeadRows::Derive(vRow).common); },
            [this, filters](const QStringList &vRow) {
                // The counters are raised before the filters are applied, so the totals also take
                // in rows the filters hide: 10 rows, 3 of them presented, give nTotalListTotal 10.
                const TLeadRowAttributes row = LeadRows::Derive(vRow);
                ++list.nTotalListTotal;
                list.nTotalListNotViewed += row.common.bViewed ? 0 : 1;
                shared.nTotalListNotContacted += row.common.bContacted ? 0 : 1;
                return ContactRows::Presented(filters, row.common);
            },
            [this] {
                // The counting closure only adds, so a pass that did not start from zero would
                // pile its counts on those of the pass before.
                list.nTotalListTotal = list.nTotalListNotViewed = 0;
                shared.nTotalListNotContacted = 0;
            },
            [this] {
                LeadsCharts::BuildLeadsChartFunnel();
                // While a search is shown the count is of the rows found, so the CRM button keeps
                // the notice it had.
                if (!MyLeadsModule.bUsingSearchArray) {
                    const bool bNotice = shared.nTotalListNotContacted > 0;
                    NotifyCRM(bNotice, bNotice);
                }
            },
            [this] {
                return std::vector<int>{list.nTotalListTotal, list.nTotalListNotViewed, shared.nTotalListNotContacted};
            },
            [](int nSlot, const QStringList &vRow, int nTop) {
                const TLeadRowAttributes row = LeadRows::Derive(vRow);
                CurrentLeadsListPage()->BuildEntry(nSlot, row, Look(vRow, row), nTop);
            }}
{
}

} // namespace

TListTableSource TValidateCRM::LeadsTable()
{
    // The copy and the slot flag both go through this one source, so they name the same lock,
    // table and flags.
    return {QStringLiteral("Leads"), crsLeads, MyLeadsModule.nTotalLeadsList, MyLeadsModule.vLeadsList,
            MyLeadsModule.MyLeadsDBInfo, LeadsTexts::MSG_0040, LeadsTexts::MSG_0041};
}

bool TValidateCRM::SetLocalLeadsVariables(int &nTotal, QList<QStringList> &vTable, std::vector<TCRMGenericDBInfo> &vFlags)
{
    return CopyListTable(LeadsTable(), nTotal, vTable, vFlags);
}

bool TValidateCRM::SetUsedByOpenedTabLeadsVariable(int nSlot, bool bValue)
{
    return FlagListRow(LeadsTable(), nSlot, bValue);
}

bool TValidateCRM::LeadsList(bool bPesquisarInativos, const TLeadsListSearch &searchIn, bool bOnlyFilter,
                             const TContactsListFilters &filters, TCRM_Leads_ReadStep_OPT tReadStep)
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    const TLeadsListParts list(*this, filters);
    // A read is refused with a tray message while the stock cycle runs, and silently while
    // bBlockingList is set. A re-filter passes the first test even during the cycle.
    const auto refused = [&] {
        if (leads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_NONE && !bOnlyFilter) {
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(LeadsTexts::MSG_7032), nInfoSeconds);
            return true;
        }
        return static_cast<bool>(leads.bBlockingList);
    };
    const auto startRead = [&] {
        StopLeadsAutoOpen();
        // Worked on as a copy: the campaign and mailing names in it are replaced by ids, and the
        // caller's search stays as it was.
        TLeadsListSearch search = searchIn;
        search.sLeadCampaignID = IdByName(searchIn.sLeadCampaignID, MyCampaignsConf.vCampaigns,
                                          MyCampaignsConf.nTotalCampaigns);
        search.sLeadMailingID = IdByName(searchIn.sLeadMailingID, MyMailingsConf.vMailings,
                                         MyMailingsConf.nTotalMailings);
        // Taken after the names became ids: a campaign that matched nothing holds -1 here, not
        // blank, so the read still counts as a search.
        MyLeadsModule.bUsingSearchArray = !search.IsEmpty();
        list.list.nTotalListPresented = list.list.nTotalListTotal = list.list.nTotalListNotViewed = 0;
        list.shared.nTotalListNotContacted = 0;
        return LeadReads::GetLeadsList(bPesquisarInativos, search);
    };
    // A step other than these two gives false for both flags.
    return ListSteps(list.parts).List(bOnlyFilter, tReadStep == CRM_LEAD_READ_FIRSTSTEP,
                                      tReadStep == CRM_LEAD_READ_SECONDSTEP, refused, LeadsCharts::HideFunnel,
                                      startRead);
}

bool TValidateCRM::PresentLeadsList(const TContactsListFilters &filters, bool bOnlyFilter)
{
    const TLeadsListParts list(*this, filters);
    return ListSteps(list.parts).Present(bOnlyFilter);
}

bool TValidateCRM::LeadsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage,
                                       const TContactsListFilters &filters)
{
    const TLeadsListParts list(*this, filters);
    return ListSteps(list.parts).ChangePage(tPage, bForceFirstPage);
}
