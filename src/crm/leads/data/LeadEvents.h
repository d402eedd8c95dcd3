#pragma once

#include <QString>

// The one writer of lead events ("viewData", "editData", "xferSetUser",
// "xferSetQueue", "clickCall"): a row of the lead's event history with the
// agent's organisation, handed to a background statement thread.
namespace THelperSQL {

QString SetSQLInsertLeadEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                               int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sEvent,
                               const QString &sData);
int InsertLeadEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                     int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sEvent,
                     const QString &sData, bool bThreaded = true);

} // namespace THelperSQL

namespace LeadEvents {

// With the logged-in agent's organisation; a failure is shown in an error box.
// With bWait the row is written before the call returns, so that events
// written one after the other keep their order.
bool InsertLeadEvents(const QString &sLeadID, const QString &sEvent, const QString &sData, bool bWait = false);

} // namespace LeadEvents
