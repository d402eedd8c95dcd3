#pragma once

#include "core/records/ModuleRecords.h"

#include <QList>
#include <QStringList>

#include <vector>

// The stock rule: how many leads to ask of the pool so that the agent keeps
// nStock of them. A list shorter than the stock asks for the difference; a
// longer one asks for what the untouched leads (workable, active, not
// contacted, not expired, not open in the view) lack, never more than the
// stock.
namespace LeadStock {

int LeadsToRequest(int nTotal, const QList<QStringList> &vTable, const std::vector<TCRMGenericDBInfo> &vFlags,
                   const QString &sOpenLeadID, int nStock);

// The same over a locked copy of the list and the agent's stock; 0 when the
// copy fails. Logs what it found.
int CalculateLeadsStock();

} // namespace LeadStock
