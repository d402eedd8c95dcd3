/*
 * Decides whether a lead has outlived its service time, from the stored flag or by computing the
 * deadline from the row.
 */
#include "crm/leads/list/LeadSla.h"

#include "core/util/Util.h"
#include "crm/leads/LeadsModuleRecord.h"

namespace LeadSla {

bool PastDeadline(const QStringList &vRow, const QDateTime &tServerNow)
{
    if (vRow.size() < nLeadsListColumns || !tServerNow.isValid())
        return false;
    if (!TUtil::StrToBoolEx(vRow[LEADS_LIST_ACTIVE]) || TUtil::StrToBoolEx(vRow[LEADS_LIST_CONTATADO]) ||
        !TUtil::StrToBoolEx(vRow[LEADS_LIST_SLA_ACT]))
        return false;
    // A time that is no whole number means no deadline, not a deadline of zero seconds.
    bool bOk = false;
    const qint64 nSeconds = vRow[LEADS_LIST_SLA_TMP].trimmed().toLongLong(&bOk);
    if (!bOk)
        return false;
    const QDateTime tHandedOver =
        QDateTime::fromString(vRow[LEADS_LIST_IMPORTADO_EM].trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!tHandedOver.isValid())
        return false;
    // Handed over at 10:00:00 with 3600 seconds, the lead is still in time at 11:00:00 and late at
    // 11:00:01.
    return tServerNow > tHandedOver.addSecs(nSeconds);
}

bool Expired(const QStringList &vRow, const QDateTime &tServerNow)
{
    return (vRow.size() > LEADS_LIST_EXPIRED && TUtil::StrToBoolEx(vRow[LEADS_LIST_EXPIRED])) ||
           PastDeadline(vRow, tServerNow);
}

} // namespace LeadSla
