/*
 * Merges the rows of a read into the leads table around the slots that open tabs hold. Texts and
 * flags are two parallel arrays with the same row index, and nTotalLeadsList says how many rows
 * are in use. Place sizes the table on first use, releases what is not held and then fills the
 * free slots.
 */
#include "crm/leads/list/LeadsListTable.h"

#include "core/util/Util.h"
#include "crm/leads/list/LeadSla.h"

#include <algorithm>

namespace LeadsListTable {

void Size(TLeadsModule &leads)
{
    leads.nTotalLeadsList = 0;
    leads.vLeadsList = QList<QStringList>(nLeadsListRows, QStringList(nLeadsListColumns));
    leads.MyLeadsDBInfo.assign(nLeadsListRows, TCRMGenericDBInfo{});
}

bool Workable(const QString &sRetry, const QString &sLimit)
{
    bool bOk = false;
    // With limit "3", a lead with 2 retries is workable and one with 3 is not.
    int nLimit = sLimit.trimmed().toInt(&bOk);
    if (!bOk)
        nLimit = 1;
    int nRetry = sRetry.trimmed().toInt(&bOk);
    if (!bOk)
        nRetry = 0;
    return nRetry < nLimit;
}

int CountHeld(const TLeadsModule &leads)
{
    // Bounded by the flags as well, so a table not yet sized counts 0.
    const int nTotal = std::min<int>(leads.nTotalLeadsList, static_cast<int>(leads.MyLeadsDBInfo.size()));
    int nHeld = 0;
    for (int r = 0; r < nTotal; ++r)
        nHeld += leads.MyLeadsDBInfo[static_cast<std::size_t>(r)].bUsedByOpenedTab ? 1 : 0;
    return nHeld;
}

void Place(TLeadsModule &leads, const QList<TLeadsListRow> &vRows, bool bHasTabOpen, int nCountTabOpen,
           const QDateTime &tServerNow)
{
    if (leads.vLeadsList.size() != nLeadsListRows)
        Size(leads);
    auto &flags = leads.MyLeadsDBInfo;
    const auto flag = [&](int r) -> TCRMGenericDBInfo & { return flags[static_cast<std::size_t>(r)]; };
    const int nOldTotal = std::min<int>(leads.nTotalLeadsList, nLeadsListRows);
    for (int r = 0; r < nOldTotal; ++r)
        if (!flag(r).bUsedByOpenedTab)
            flag(r).bUsedByDB = false;

    const auto fill = [&](int r, const TLeadsListRow &row) {
        flag(r).bUsedByDB = row.bWorkable;
        QStringList &vCells = leads.vLeadsList[r];
        // A row with too few cells is filled up with empty texts, so nothing of the slot's former
        // lead remains.
        for (int c = 0; c < nLeadsListColumns; ++c)
            vCells[c] = c < row.vCells.size() ? row.vCells[c] : QString();
        // A lead the database brings back unmarked was not blocked (the block
        // failed, or the lead was handed back): the scan reports it again.
        if (!TUtil::StrToBoolEx(vCells[LEADS_LIST_EXPIRED]))
            leads.vReportedExpired.remove(vCells[LEADS_LIST_COD]);
        // Runs after the copy because it reads the new cells. It can set the mark but never clears
        // one from the database.
        if (LeadSla::Expired(vCells, tServerNow))
            vCells[LEADS_LIST_EXPIRED] = QStringLiteral("True");
    };

    if (!bHasTabOpen) {
        const int nRows = std::min<int>(static_cast<int>(vRows.size()), nLeadsListRows);
        leads.nTotalLeadsList = nRows;
        for (int r = 0; r < nRows; ++r) {
            flag(r).bUsedByOpenedTab = false;
            fill(r, vRows[r]);
        }
        return;
    }

    // The last held slot is remembered because the total must reach at least that far.
    int nLastHeld = -1;
    for (int r = 0; r < nOldTotal; ++r) {
        if (flag(r).bUsedByOpenedTab)
            nLastHeld = r;
        else
            for (QString &sCell : leads.vLeadsList[r])
                sCell.clear();
    }
    // With slots 0 and 4 held and one row read, nWanted is 3, so the total becomes 5 to keep slot
    // 4 in use. With ten rows read it is 12.
    const int nWanted = static_cast<int>(vRows.size()) + nCountTabOpen;
    leads.nTotalLeadsList = std::min(nLeadsListRows, nWanted > nLastHeld ? nWanted : nLastHeld + 1);
    int r = 0;
    // With slot 1 held, the first two rows go to slots 0 and 2.
    for (const TLeadsListRow &row : vRows) {
        while (r < nLeadsListRows && flag(r).bUsedByOpenedTab)
            ++r;
        if (r >= nLeadsListRows)
            break;
        fill(r, row);
        ++r;
    }
}

} // namespace LeadsListTable
