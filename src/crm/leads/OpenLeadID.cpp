/*
 * Reads and writes the open lead's id under the leads lock; Get returns a copy.
 */
#include "crm/leads/OpenLeadID.h"

#include "crm/leads/LeadsLock.h"
#include "crm/leads/LeadsModuleRecord.h"

namespace OpenLeadID {

QString Get()
{
    return UnderLeadsLock([] { return MyLeadsModule.sLeadID; });
}

void Set(const QString &sLeadID)
{
    UnderLeadsLock([&sLeadID] { MyLeadsModule.sLeadID = sLeadID; });
}

} // namespace OpenLeadID
