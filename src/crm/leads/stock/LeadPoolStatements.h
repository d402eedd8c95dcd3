#pragma once

#include <QString>

// The lead pool's stored procedures: asking for more leads for the agent's
// queues and origins, cancelling that request, and blocking a lead whose
// service time ran out.
namespace THelperSQL {

QString SetSQLRequestMoreLeads(const QString &sAgenteCod, int nCountRequest, const QString &sFilaIn,
                               const QString &sOrigemCanais);
// Run at once on the master: 0 done, -1 empty text, -2 failed, -99 exception.
int RequestMoreLeads(const QString &sAgenteCod, int nCountRequest, const QString &sFilaIn, const QString &sOrigemCanais);

QString SetSQLCancelRequestMoreLeads(const QString &sAgentCod, int nMotivo);
int CancelRequestMoreLeads(const QString &sAgentCod, int nMotivo);

QString SetSQLBlockLead(const QString &sAgenteCod, const QString &sLeadID, int nMotivo);
// Handed to a background statement thread: 0 means handed over.
int BlockLead(const QString &sAgenteCod, const QString &sLeadID, int nMotivo);

} // namespace THelperSQL

// The main controller's wrappers: the agent's own id, queues and origins, and
// the codes logged with their messages; true only for code 0.
namespace LeadPool {

bool RequestMoreLeads(int nCountRequest);
bool CancelRequestMoreLeads(int nMotivo);
bool BlockLead(const QString &sLeadID, int nMotivo);

} // namespace LeadPool
