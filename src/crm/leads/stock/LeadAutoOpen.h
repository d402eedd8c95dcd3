#pragma once

#include "core/records/ModuleRecords.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

// The choice of the lead the auto-open countdown opens.
namespace LeadAutoOpen {

// Walks the slots in the list's order: the first lead that is workable,
// active, not contacted and not expired, and has no future appointment of
// the agent, decides; its id as the list presents it (empty when the view
// filters hide it, when no lead decides, or when the list shows a search).
QString NextLeadToOpen(int nTotal, const QList<QStringList> &vTable, const std::vector<TCRMGenericDBInfo> &vFlags,
                       const std::vector<QString> &vPresentedIDs, bool bSearch,
                       const std::function<bool(const QString &sLeadID)> &hasFutureAppointment);

} // namespace LeadAutoOpen
