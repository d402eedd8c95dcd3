#pragma once

#include <QString>

// The lead view's writes on the lead row: removal, pin, contact link and
// forward. Each statement names, besides the lead, the agent's company and
// what the agent's lead list may show: the agent's own leads of the active
// preview campaigns, and any lead of the campaigns the agent works (the
// preview campaigns of the agent's queues). A forged id changes no other lead.
struct TLeadReach {
    int nEmpresaCod = 0;
    // The agent whose own leads are reached; empty reaches no lead by owner.
    QString sAgenteCod;
    // Campaign ids, comma-separated; "0" reaches none: where the agent's own
    // leads are reached, and where every lead is.
    QString sOwnCampaignsID = QStringLiteral("0");
    QString sCampaignsID = QStringLiteral("0");
};

namespace THelperSQL {

// Each builder answers an empty text when an id is not a whole number.
QString SetSQLDeleteLead(const QString &sLeadID, int nMotivo, const TLeadReach &reach);
// The removal, the pin, the contact link and the forward run at once and
// answer -3 when no lead of the agent's reach had that id.
int DeleteLead(const QString &sLeadID, int nMotivo, const TLeadReach &reach);
QString SetSQLUpdateLeadMain(const QString &sLeadID, bool bPinLead, const TLeadReach &reach);
int UpdateLeadMain(const QString &sLeadID, bool bPinLead, const TLeadReach &reach);
QString SetSQLUpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID, const TLeadReach &reach);
int UpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID, const TLeadReach &reach);
QString SetSQLXFerLead(const QString &sCurAgenteCod, const QString &sDestAgentCod, const QString &sLeadID,
                       const TLeadReach &reach);
int XFerLead(const QString &sCurAgenteCod, const QString &sDestAgentCod, const QString &sLeadID,
             const TLeadReach &reach);

} // namespace THelperSQL

namespace LeadRowWrites {

// The logged-in agent's reach, from the configuration lists.
TLeadReach AgentReach();

// The writes with their log lines, for the logged-in agent; true when the
// statement found the lead in the agent's reach.
bool DeleteLead(const QString &sLeadID, int nMotivo);
bool UpdateLeadMain(const QString &sLeadID, bool bPinLead);
bool UpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID);
bool XFerLead(const QString &sDestAgentCod, const QString &sLeadID);

} // namespace LeadRowWrites
