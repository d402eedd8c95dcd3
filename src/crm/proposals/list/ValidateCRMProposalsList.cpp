// The proposals list's two steps, its pages, the copy of the shared table the
// layouts work on, and the opening of a proposal from the list.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/CRMLook.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/proposals/ProposalReads.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/proposals/ProposalsTexts.h"
#include "ui/shell/reads/BusyBars.h"

#include <mutex>

namespace {

ProposalsListPage *CurrentListPage()
{
    ProposalsTab *tab = CurrentProposalsTab();
    return tab ? tab->ListPage() : nullptr;
}

// Frees the entries of page 1 and forgets every row's page.
void ClearProposalEntries(TProposalsListSlots &list)
{
    for (int k = list.nTotal - 1; k >= 0; --k) {
        if (list.nPagePos[static_cast<std::size_t>(k)] == 1)
            if (ProposalsListPage *page = CurrentListPage())
                page->DestroyEntry(k);
        list.sProposalID[static_cast<std::size_t>(k)] = sNoOpenProposalID;
        list.nPagePos[static_cast<std::size_t>(k)] = -1;
    }
}

void EndProposalsUpdating()
{
    MyAppControl.MyCRMInfo.MyProposals.bUpdatingList = false;
    if (ProposalsListPage *page = CurrentListPage())
        page->EndUpdate(true);
}

} // namespace

bool TValidateCRM::SetLocalProposalsVariables(int &nTotal, QList<QStringList> &vTable,
                                              std::vector<TCRMGenericDBInfo> &vFlags)
{
    const bool bCopied = guarded(QStringLiteral("TValidateCRM.SetLocalProposalsVariables"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("SetLocalProposalsVariables")), false, [&] {
        std::lock_guard lock(crsProposals);
        nTotal = MyProposalsModule.nTotalProposalsList;
        vTable = MyProposalsModule.vProposalsList;
        vFlags = MyProposalsModule.MyProposalsDBInfo;
        return true;
    });
    if (!bCopied)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(ProposalsTexts::MSG_0045), nTrayNoticeSeconds);
    return bCopied;
}

bool TValidateCRM::SetUsedByOpenedTabProposalsVariable(int nRow, bool bValue)
{
    const bool bSet = guarded(QStringLiteral("TValidateCRM.SetUsedByOpenedTabProposalsVariable"), LOG_TYPE_VALIDATE,
                              duringProcess(QStringLiteral("SetUsedByOpenedTabProposalsVariable")), false, [&] {
        std::lock_guard lock(crsProposals);
        MyProposalsModule.MyProposalsDBInfo.at(static_cast<std::size_t>(nRow)).bUsedByOpenedTab = bValue;
        return true;
    });
    if (!bSet)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(ProposalsTexts::MSG_0046), nTrayNoticeSeconds);
    return bSet;
}

bool TValidateCRM::ProposalsList(const TProposalsListSearch &search, bool bOnlyFilter,
                                 TCRM_Proposals_ReadStep_OPT tReadStep)
{
    TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
    const bool bResult = guarded(QStringLiteral("TValidateCRM.ProposalsList"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("ProposalsList")), false, [&] {
        if (state.bUpdatingList && tReadStep == CRM_PROPOSAL_READ_FIRSTSTEP)
            return true;
        state.bUpdatingList = true;
        if (ProposalsListPage *page = CurrentListPage())
            page->BeginUpdate(true);
        state.nProgressBarStep = 0;
        StartBusyBar(state.nProgressBarStep);

        TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
        if (tReadStep == CRM_PROPOSAL_READ_FIRSTSTEP && !bOnlyFilter) {
            if (MyProposalsModule.MyProposalsListPageInfo.nCurrentPage > 1)
                ProposalsListChangePage(PAGINATION_PAGE_PREVIOUS, true);
            list.nTotalPresented = 0;
            // A read that cannot start leaves nothing to end it: the list ends its updating state now.
            if (!ProposalReads::GetProposalsList(search))
                EndProposalsUpdating();
            return true;
        }
        ClearProposalEntries(list);
        if (!bOnlyFilter)
            list.nTotal = 0;
        const bool bPresented = PresentProposalsList(bOnlyFilter);
        EndProposalsUpdating();
        return bPresented;
    });
    if (!bResult)
        EndProposalsUpdating();
    return bResult;
}

bool TValidateCRM::PresentProposalsList(bool bOnlyFilter)
{
    TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
    ProposalsListPage *page = CurrentListPage();
    int n = 0;
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    if (!SetLocalProposalsVariables(n, vTable, vFlags))
        return false;

    int nCurrentPage = 1;
    std::vector<int> vPageOne;
    if (n >= 1 || bOnlyFilter) {
        list.nTotalPresented = 0;
        int nOnPage = 0;
        for (int r = n - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!vFlags[nRow].bUsedByDB) {
                list.sProposalID[nRow] = sNoOpenProposalID;
                list.nPagePos[nRow] = -1;
            } else {
                const int nTop = list.nTotalPresented * nEntryStep;
                ++list.nTotalPresented;
                if (++nOnPage > nCRMListPageSize) {
                    ++nCurrentPage;
                    nOnPage = 1;
                }
                list.nPagePos[nRow] = nCurrentPage;
                list.sProposalID[nRow] = vTable[r][PROPOSALS_LIST_PEDIDO];
                if (nCurrentPage == 1) {
                    vPageOne.push_back(r);
                    if (page)
                        page->BuildEntry(r, TProposalsEntryTexts::Of(vTable[r]), nTop);
                }
            }
            if (!bOnlyFilter)
                ++list.nTotal;
        }
    }
    TCRMListPageInfo &pages = MyProposalsModule.MyProposalsListPageInfo;
    pages.nCurrentPage = 1;
    pages.nMaxPage = nCurrentPage;
    pages.nMaxMsg = list.nTotalPresented;
    if (page) {
        page->PlaceSpacer(vPageOne);
        page->ShowTotal(list.nTotalPresented);
        if (pages.nMaxPage > 1)
            page->ShowPageBar(true, ContactRows::PageLabel(1, nCRMListPageSize, pages.nMaxMsg), 0, 1);
        else
            page->ShowPageBar(false, QString(), 0, 0);
    }
    return true;
}

bool TValidateCRM::ProposalsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage)
{
    ProposalsListPage *page = CurrentListPage();
    const bool bChanged = guarded(QStringLiteral("TValidateCRM.ProposalsListChangePage"), LOG_TYPE_VALIDATE,
                                  duringProcess(QStringLiteral("ProposalsListChangePage")), false, [&] {
        TCRMListPageInfo &pages = MyProposalsModule.MyProposalsListPageInfo;
        TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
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
        if (!SetLocalProposalsVariables(n, vTable, vFlags))
            return false;
        // The old page's panels first, so that the new page takes them all.
        for (int r = n - 1; r >= 0 && page; --r)
            if (vFlags[static_cast<std::size_t>(r)].bUsedByDB && list.nPagePos[static_cast<std::size_t>(r)] == nOld)
                page->DestroyEntry(r);
        std::vector<int> vOnPage;
        int k = 0;
        for (int r = n - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!vFlags[nRow].bUsedByDB || list.nPagePos[nRow] != nNew)
                continue;
            vOnPage.push_back(r);
            if (page)
                page->BuildEntry(r, TProposalsEntryTexts::Of(vTable[r]), k * nEntryStep);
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

void TValidateCRM::ProposalEditAtProposalsList(int nRow)
{
    if (CurrentProposalsTab() && CurrentProposalsTab()->viewPage)
        ProposalView::ProposalEditAtProposalsList(nRow);
}
