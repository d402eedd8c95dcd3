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
#include "crm/proposals/ProposalReads.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/proposals/ProposalsTexts.h"
#include "crm/list/ListSteps.h"


namespace {

// Null without a proposals tab. The list parts receive this function and not a page pointer, so
// the page is looked up at the moment of use.
ProposalsListPage *CurrentListPage()
{
    ProposalsTab *tab = CurrentProposalsTab();
    return tab ? tab->ListPage() : nullptr;
}

// The proposals list's parts for the shared list steps: every row is presented.
struct TProposalsListParts {
    explicit TProposalsListParts(TValidateCRM &crm);

    // Must stay declared before parts: members are initialized in declaration order, and the
    // initializer of parts already uses list.
    TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
    TListParts parts;
};

// One of the closures captures this, so a copy of the object would still point at the first one.
// The callers below keep it as a local for the length of a single call and pass on only a
// reference to its parts.
TProposalsListParts::TProposalsListParts(TValidateCRM &crm)
    : parts{QStringLiteral("Proposals"),
            MyAppControl.MyCRMInfo.MyProposals,
            MyProposalsModule.MyProposalsListPageInfo,
            list.nTotal,
            list.nTotalPresented,
            list.sProposalID,
            list.nPagePos,
            sNoOpenProposalID,
            PROPOSALS_LIST_PEDIDO,
            CurrentListPage,
            [&crm](TListTable &t) { return crm.SetLocalProposalsVariables(t.nTotal, t.vTable, t.vFlags); },
            [](const QStringList &) { return true; },
            [](const QStringList &) { return true; },
            {},
            {},
            [this] { return std::vector<int>{list.nTotalPresented}; },
            [](int nRow, const QStringList &vRow, int nTop) {
                CurrentListPage()->BuildEntry(nRow, TProposalsEntryTexts::Of(vRow), nTop);
            }}
{
}

} // namespace

// Names the lock together with the count, rows and flags it belongs to, so that copying the table
// and flagging a row start from the same description of it.
TListTableSource TValidateCRM::ProposalsTable()
{
    return {QStringLiteral("Proposals"), crsProposals, MyProposalsModule.nTotalProposalsList,
            MyProposalsModule.vProposalsList, MyProposalsModule.MyProposalsDBInfo, ProposalsTexts::MSG_0045,
            ProposalsTexts::MSG_0046};
}

// Also reached through the closure in TProposalsListParts, which fills a TListTable with it; the
// layouts therefore read that copy and not the table a new read may be filling.
bool TValidateCRM::SetLocalProposalsVariables(int &nTotal, QList<QStringList> &vTable,
                                              std::vector<TCRMGenericDBInfo> &vFlags)
{
    return CopyListTable(ProposalsTable(), nTotal, vTable, vFlags);
}

// nRow is an index into the shared table.
bool TValidateCRM::SetUsedByOpenedTabProposalsVariable(int nRow, bool bValue)
{
    return FlagListRow(ProposalsTable(), nRow, bValue);
}

// Meant to be called twice for a read: with CRM_PROPOSAL_READ_FIRSTSTEP to start it, and with
// another step once bReadyToGetList is up. The third argument of List is simply the opposite of
// bOnlyFilter.
bool TValidateCRM::ProposalsList(const TProposalsListSearch &search, bool bOnlyFilter,
                                 TCRM_Proposals_ReadStep_OPT tReadStep)
{
    const TProposalsListParts list(*this);
    // Passed as a callable, so the presented count drops to zero only when the shared steps really
    // start a read. The write is allowed although the parts object is const, because its list
    // member is a reference.
    const auto startRead = [&] {
        list.list.nTotalPresented = 0;
        return ProposalReads::GetProposalsList(search);
    };
    return ListSteps(list.parts).List(bOnlyFilter, tReadStep == CRM_PROPOSAL_READ_FIRSTSTEP, !bOnlyFilter, {}, {},
                                      startRead);
}

bool TValidateCRM::PresentProposalsList(bool bOnlyFilter)
{
    // The parts are built anew for each call and keep nothing between calls; page position and
    // totals live in MyProposalsModule.
    const TProposalsListParts list(*this);
    return ListSteps(list.parts).Present(bOnlyFilter);
}

bool TValidateCRM::ProposalsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage)
{
    const TProposalsListParts list(*this);
    return ListSteps(list.parts).ChangePage(tPage, bForceFirstPage);
}

// Does nothing unless the proposals tab is open and already has its view page.
void TValidateCRM::ProposalEditAtProposalsList(int nRow)
{
    if (CurrentProposalsTab() && CurrentProposalsTab()->viewPage)
        ProposalView::ProposalEditAtProposalsList(nRow);
}
