/*
 * Keeps the table behind the proposals list and turns its rows into the texts an entry shows. Size
 * gives the table and its flags their fixed length, and Place writes newly read rows into it. Rows
 * marked bUsedByOpenedTab keep their index and cells while a tab is open, and the new rows are put
 * around them. TProposalsEntryTexts::Of formats a single row and changes nothing in the table.
 */
#include "crm/proposals/list/ProposalsListTable.h"

#include "core/util/time/StoredDateShown.h"
#include "core/util/Currency.h"
#include "core/util/Util.h"

#include <algorithm>

namespace ProposalsListTable {

void Size(TProposalsModule &proposals)
{
    proposals.nTotalProposalsList = 0;
    // All rows exist from the start with empty cells, so Place can write to any index below
    // nProposalsListRows.
    proposals.vProposalsList = QList<QStringList>(nProposalsListRows, QStringList(nProposalsListColumns));
    proposals.MyProposalsDBInfo.assign(nProposalsListRows, TCRMGenericDBInfo{});
}

void Place(TProposalsModule &proposals, const QList<QStringList> &vRows, bool bHasTabOpen, int nCountTabOpen)
{
    if (proposals.vProposalsList.size() != nProposalsListRows)
        Size(proposals);
    auto &flags = proposals.MyProposalsDBInfo;
    const auto flag = [&](int r) -> TCRMGenericDBInfo & { return flags[static_cast<std::size_t>(r)]; };
    const int nOldTotal = std::min(proposals.nTotalProposalsList, nProposalsListRows);
    // Takes the mark off the earlier read's rows; fill sets it again for those that are written
    // now.
    for (int r = 0; r < nOldTotal; ++r)
        if (!flag(r).bUsedByOpenedTab)
            flag(r).bUsedByDB = false;

    const auto fill = [&](int r, const QStringList &vRow) {
        flag(r).bUsedByDB = true;
        QStringList &vCells = proposals.vProposalsList[r];
        // value gives an empty text past the end, so a short row also clears old cells.
        for (int c = 0; c < nProposalsListColumns; ++c)
            vCells[c] = vRow.value(c);
    };

    if (!bHasTabOpen) {
        const int nRows = std::min(static_cast<int>(vRows.size()), nProposalsListRows);
        proposals.nTotalProposalsList = nRows;
        // Without an open tab the rows go in from the top and no row stays held. Cells beyond the
        // new total are left as they were.
        for (int r = 0; r < nRows; ++r) {
            flag(r).bUsedByOpenedTab = false;
            fill(r, vRows[r]);
        }
        return;
    }

    int nLastHeld = -1;
    for (int r = 0; r < nOldTotal; ++r) {
        if (flag(r).bUsedByOpenedTab)
            nLastHeld = r;
        else
            for (QString &sCell : proposals.vProposalsList[r])
                sCell.clear();
    }
    const int nWanted = static_cast<int>(vRows.size()) + nCountTabOpen;
    // The total has to reach the last held row. With row 5 held and three rows read, 3 + 1 is 4
    // but row 5 needs 6, so the total is 6: rows 0 to 2 are filled, 3 and 4 stay blank.
    proposals.nTotalProposalsList = std::min(nProposalsListRows, std::max(nWanted, nLastHeld + 1));
    int r = 0;
    for (const QStringList &vRow : vRows) {
        // Steps over held rows; what no longer fits in the table is dropped.
        while (r < nProposalsListRows && flag(r).bUsedByOpenedTab)
            ++r;
        if (r >= nProposalsListRows)
            break;
        fill(r, vRow);
        ++r;
    }
}

} // namespace ProposalsListTable

TProposalsEntryTexts TProposalsEntryTexts::Of(const QStringList &vRow)
{
    TProposalsEntryTexts t;
    t.sProposalID = vRow.value(PROPOSALS_LIST_PEDIDO);
    t.sDateIssue = StoredDateShown(vRow.value(PROPOSALS_LIST_DATAHORA_EMISSAO));
    t.sDateExpiration = StoredDateShown(vRow.value(PROPOSALS_LIST_DATA_VENCIMENTO));
    t.sContactFirstName = vRow.value(PROPOSALS_LIST_CONTATO_NOME1);
    t.sContactSecondName = vRow.value(PROPOSALS_LIST_CONTATO_NOME2);
    t.sStatus = vRow.value(PROPOSALS_LIST_STATUS_DESC);
    const QString sTotal = vRow.value(PROPOSALS_LIST_VALOR_TOTAL).trimmed();
    Currency value;
    // A total that cannot be read as an amount is shown as stored, only trimmed.
    if (!TUtil::NormalizeCurrencyText(sTotal, 0, t.sTotalValue, value))
        t.sTotalValue = sTotal;
    const QString sAgent = vRow.value(PROPOSALS_LIST_AGENTE_DESC);
    // The first word goes on the upper line and the rest below: "One Two Three" gives "One" and
    // "Two Three". Repeated spaces count as one.
    QStringList vWords = sAgent.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (vWords.isEmpty()) {
        t.sUserFirstName = sAgent;
    } else {
        t.sUserFirstName = vWords.takeFirst();
        t.sUserSecondName = vWords.join(QLatin1Char(' '));
    }
    return t;
}
