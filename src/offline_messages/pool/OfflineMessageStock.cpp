/*
 * Works out the stock from copied list rows and keeps no state: CountPending supplies the figure
 * that Shortfall compares with the target.
 */
#include "offline_messages/pool/OfflineMessageStock.h"

#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"

namespace OfflineMessageStock {

int CountPending(const QList<QStringList> &vRows, int nTotal)
{
    int nPending = 0;
    // An empty list starts at -1 and skips the loop.
    for (int r = std::min<qsizetype>(nTotal, vRows.size()) - 1; r >= 0; --r) {
        const QStringList &vRow = vRows.at(r);
        if (!MessageRow::HoldsMessage(vRow))
            continue;
        bool bHandled = false;
        for (int nColumn : {MessageRow::replied, MessageRow::forwarded, MessageRow::transfered, MessageRow::deleted})
            bHandled = bHandled || TUtil::StrToBoolEx(vRow.value(nColumn));
        nPending += bHandled ? 0 : 1;
    }
    return nPending;
}

int Shortfall(int nTarget, int nPending)
{
    if (nTarget <= 0)
        return 0;
    // Target 10 with 7 pending gives 3; with 10 pending it gives -1, kept apart from 0 because the
    // refresh cycle stops only on negatives.
    return nTarget > nPending ? nTarget - nPending : -1;
}

} // namespace OfflineMessageStock
