/*
 * Picks a lead in one pass over the list table, its flags and the presented ids, which are matched
 * by slot number. The appointment question is left to a callback, asked only for a row that passed
 * the other tests.
 */
#include "crm/leads/stock/LeadAutoOpen.h"

#include "core/util/Util.h"
#include "crm/leads/LeadsModuleRecord.h"

namespace LeadAutoOpen {

QString NextLeadToOpen(int nTotal, const QList<QStringList> &vTable, const std::vector<TCRMGenericDBInfo> &vFlags,
                       const std::vector<QString> &vPresentedIDs, bool bSearch,
                       const std::function<bool(const QString &sLeadID)> &hasFutureAppointment)
{
    // A search shows leads of every agent: none of them is opened by itself.
    if (bSearch)
        return {};
    for (int r = 0; r < nTotal && r < vTable.size(); ++r) {
        const auto nSlot = static_cast<std::size_t>(r);
        if (nSlot >= vFlags.size() || nSlot >= vPresentedIDs.size() || !vFlags[nSlot].bUsedByDB)
            continue;
        const QStringList &v = vTable[r];
        if (v.size() < nLeadsListColumns || TUtil::StrToBoolEx(v[LEADS_LIST_CONTATADO]) ||
            !TUtil::StrToBoolEx(v[LEADS_LIST_ACTIVE]) || TUtil::StrToBoolEx(v[LEADS_LIST_EXPIRED]))
            continue;
        // A hidden lead has no id to ask about, so it skips the appointment test and ends the walk
        // with an empty answer.
        const QString &sPresented = vPresentedIDs[nSlot];
        if (sPresented != sNoOpenLeadID && hasFutureAppointment(sPresented))
            continue;
        return sPresented == sNoOpenLeadID ? QString() : sPresented;
    }
    return {};
}

} // namespace LeadAutoOpen
