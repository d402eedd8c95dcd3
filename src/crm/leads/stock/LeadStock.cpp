/*
 * Works out how many leads the agent lacks. CalculateLeadsStock takes a copy of the list through
 * ValidateCRM and passes it with the open lead and the login's minimum to LeadsToRequest, which
 * reads no shared state and so can be followed from its arguments alone.
 */
#include "crm/leads/stock/LeadStock.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/OpenLeadID.h"

#include <algorithm>

namespace LeadStock {

int LeadsToRequest(int nTotal, const QList<QStringList> &vTable, const std::vector<TCRMGenericDBInfo> &vFlags,
                   const QString &sOpenLeadID, int nStock)
{
    // The length alone decides here: with a stock of 10 and 7 rows it asks for 3, even if some of
    // the 7 are contacted.
    if (nTotal < nStock)
        return nStock - nTotal;
    int nUntouched = 0;
    for (int r = nTotal - 1; r >= 0; --r) {
        if (r >= vTable.size() || static_cast<std::size_t>(r) >= vFlags.size() ||
            !vFlags[static_cast<std::size_t>(r)].bUsedByDB)
            continue;
        const QStringList &v = vTable[r];
        if (v.size() < nLeadsListColumns || (sOpenLeadID != sNoOpenLeadID && v[LEADS_LIST_COD] == sOpenLeadID))
            continue;
        if (!TUtil::StrToBoolEx(v[LEADS_LIST_CONTATADO]) && !TUtil::StrToBoolEx(v[LEADS_LIST_EXPIRED]) &&
            TUtil::StrToBoolEx(v[LEADS_LIST_ACTIVE]))
            ++nUntouched;
    }
    // With a stock of 10, 4 untouched leads give 6, and 14 give -4, raised to 0. The max keeps the
    // upper bound from falling below 0 for a negative stock, which std::clamp does not allow.
    return std::clamp(nStock - nUntouched, 0, std::max(nStock, 0));
}

int CalculateLeadsStock()
{
    const QString sSender = QStringLiteral("TValidateCRM.CalculateLeadsStock");
    // Stays 0 when the guarded part fails, so that a failure asks for no leads.
    int nResult = 0;
    guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("CalculateLeadsStock")), false, [&] {
        int nTotal = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        if (!ValidateCRM || !ValidateCRM->SetLocalLeadsVariables(nTotal, vTable, vFlags))
            return false;
        nResult = LeadsToRequest(nTotal, vTable, vFlags, OpenLeadID::Get(), MyLoginConf.nAgendaLeadEstoqueMin);
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 nResult > 0 ? QStringLiteral("I need ") + QString::number(nResult) + QStringLiteral(" new Lead(s).")
                             : QStringLiteral("I do not need new Leads"));
        return true;
    });
    return nResult;
}

} // namespace LeadStock
