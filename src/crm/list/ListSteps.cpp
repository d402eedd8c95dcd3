/*
 * Runs a list's refresh in two calls of List and its page turns in ChangePage. The first call
 * marks the list as updating and starts the read; the second clears the old entries, has Present
 * give each row a page, and ends the updating state. ChangePage later uses those page positions to
 * swap panels. ListSteps holds only a reference to the list's TListParts, which must outlive it,
 * and its const methods write through the references in there. The page may be null, in which case
 * the bookkeeping still runs.
 */
#include "crm/list/ListSteps.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "crm/CRMLook.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/list/ListPage.h"
#include "ui/shell/reads/BusyBars.h"

#include <optional>

bool ListSteps::List(bool bOnlyFilter, bool bFirstStep, bool bResetTotal, const std::function<bool()> &refused,
                     const std::function<void()> &begun, const std::function<bool()> &startRead) const
{
    const QString sMethod = parts.sList + QStringLiteral("List");
    const bool bResult = guarded(QStringLiteral("TValidateCRM.") + sMethod, LOG_TYPE_VALIDATE,
                                 duringProcess(sMethod), false, [&] {
        if (refused && refused())
            return true;
        // Only a first step is turned away: the second step arrives while the flag its first step
        // set is still on.
        if (parts.state.bUpdatingList && bFirstStep)
            return true;
        parts.state.bUpdatingList = true;
        if (ListPage *page = parts.page())
            page->BeginUpdate(true);
        if (begun)
            begun();
        parts.state.nProgressBarStep = 0;
        StartBusyBar(parts.state.nProgressBarStep);

        if (bFirstStep && !bOnlyFilter) {
            // ClearEntries destroys only entries recorded on page 1, so page 1 is brought back
            // before the table is replaced.
            if (parts.pages.nCurrentPage > 1)
                ChangePage(PAGINATION_PAGE_PREVIOUS, true);
            // A read that cannot start leaves nothing to end it: the list ends its updating state now.
            if (!startRead())
                EndUpdating();
            // With the read started, bUpdatingList stays set until the second step ends it.
            return true;
        }
        // Has to come before nTotal is zeroed, since it loops up to the old total. Present then
        // adds to nTotal row by row.
        ClearEntries();
        if (bResetTotal)
            parts.nTotal = 0;
        const bool bPresented = Present(bOnlyFilter);
        EndUpdating();
        return bPresented;
    });
    // Covers a body cut short before its own EndUpdating; a flag left on would block every later
    // first step.
    if (!bResult)
        EndUpdating();
    return bResult;
}

bool ListSteps::Present(bool bOnlyFilter) const
{
    ListPage *page = parts.page();
    TListTable table;
    if (!parts.copy(table))
        return false;

    int nCurrentPage = 1;
    std::vector<int> vPageOne;
    if (table.nTotal >= 1 || bOnlyFilter) {
        parts.nPresented = 0;
        if (parts.resetCounts)
            parts.resetCounts();
        int nOnPage = 0;
        // Runs from the last row to the first, so the highest row index stands at the top of page
        // 1. vIDs and vPagePos are not resized here and must already hold table.nTotal elements.
        for (int r = table.nTotal - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!table.vFlags[nRow].bUsedByDB) {
                parts.vIDs[nRow] = parts.sFreeID;
                parts.vPagePos[nRow] = -1;
            } else {
                const QStringList &vRow = table.vTable[r];
                const bool bPresented = parts.present(vRow);
                int nTop = 0;
                if (bPresented) {
                    nTop = parts.nPresented * nEntryStep;
                    ++parts.nPresented;
                    // If the page size were 25, the 26th presented row would open page 2 and count
                    // as its first.
                    if (++nOnPage > nCRMListPageSize) {
                        ++nCurrentPage;
                        nOnPage = 1;
                    }
                }
                parts.vPagePos[nRow] = bPresented ? nCurrentPage : -1;
                parts.vIDs[nRow] = vRow[parts.nIDColumn];
                // Rows of later pages get only their page number here; ChangePage builds their
                // panels when their page is turned to.
                if (bPresented && nCurrentPage == 1) {
                    vPageOne.push_back(r);
                    if (page)
                        parts.build(r, vRow, nTop);
                }
            }
            // Holes and filtered rows count too, so nTotal covers every index that ClearEntries
            // has to reset.
            if (!bOnlyFilter)
                ++parts.nTotal;
        }
        if (parts.counted)
            parts.counted();
    }
    TCRMListPageInfo &pages = parts.pages;
    pages.nCurrentPage = 1;
    pages.nMaxPage = nCurrentPage;
    pages.nMaxMsg = parts.nPresented;
    if (page) {
        page->PlaceSpacer(vPageOne);
        page->ShowCounters(parts.counters());
        // Page 1 has nothing before it: previous is unlit (0) and next lit (1).
        if (pages.nMaxPage > 1)
            page->ShowPageBar(true, ContactRows::PageLabel(1, nCRMListPageSize, pages.nMaxMsg), 0, 1);
        else
            page->ShowPageBar(false, QString(), 0, 0);
    }
    return true;
}

bool ListSteps::ChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage) const
{
    ListPage *page = parts.page();
    const QString sMethod = parts.sList + QStringLiteral("ListChangePage");
    const bool bChanged = guarded(QStringLiteral("TValidateCRM.") + sMethod, LOG_TYPE_VALIDATE,
                                  duringProcess(sMethod), false, [&] {
        const std::optional<ContactRows::TPageTurn> turn =
            ContactRows::TurnPage(parts.pages, tPage, bForceFirstPage);
        if (!turn)
            return false;
        if (page) {
            page->ShowPageBar(true, turn->sLabel, turn->nPreviousIndex, turn->nNextIndex);
            page->BeginUpdate(false);
        }
        TListTable table;
        if (!parts.copy(table))
            return false;
        // The old page's entries first, so that the new page may take their panels.
        for (int r = table.nTotal - 1; r >= 0 && page; --r)
            if (table.vFlags[static_cast<std::size_t>(r)].bUsedByDB &&
                parts.vPagePos[static_cast<std::size_t>(r)] == turn->nOld)
                page->DestroyEntry(r);
        std::vector<int> vOnPage;
        int k = 0;
        for (int r = table.nTotal - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!table.vFlags[nRow].bUsedByDB || parts.vPagePos[nRow] != turn->nNew)
                continue;
            // Asks shows and not present, which would count the row again in the list's counters.
            if (!parts.shows(table.vTable[r]))
                continue;
            vOnPage.push_back(r);
            // k starts at 0 on each page, so the third entry's top is 2 * nEntryStep whatever the
            // page.
            if (page)
                parts.build(r, table.vTable[r], k * nEntryStep);
            ++k;
        }
        if (page)
            page->PlaceSpacer(vOnPage);
        return true;
    });
    // Stands outside the guarded body so that the scroll box comes back after a failed copy as
    // well. It passes false because the first step of List also turns pages, while its read keeps
    // the page disabled.
    if (page)
        page->EndUpdate(false);
    return bChanged;
}

void ListSteps::ClearEntries() const
{
    for (int k = parts.nTotal - 1; k >= 0; --k) {
        if (parts.vPagePos[static_cast<std::size_t>(k)] == 1)
            if (ListPage *page = parts.page())
                page->DestroyEntry(k);
        parts.vIDs[static_cast<std::size_t>(k)] = parts.sFreeID;
        parts.vPagePos[static_cast<std::size_t>(k)] = -1;
    }
}

void ListSteps::EndUpdating() const
{
    parts.state.bUpdatingList = false;
    if (ListPage *page = parts.page())
        page->EndUpdate(true);
}
