#pragma once

#include <QString>

// The texts of the list's search fields; a blank text searches nothing.
struct TLeadsListSearch {
    QString sLeadCod;
    QString sDescricao01;
    QString sLeadDoc;
    QString sLeadPhone;
    QString sLeadEMail;
    QString sLeadOrder;
    QString sLeadCampaignID;
    QString sLeadMailingID;

    bool IsEmpty() const;
};

// What the agent's configuration and the lead view add to the list's statement.
struct TLeadsListScope {
    bool bPesquisarInativos = false;
    QString sAgenteCod;
    // Comma-separated ids: the active mailings, the active preview campaigns,
    // and those of them on the agent's active queues (searches).
    QString sInMailingsID;
    QString sInCampaignsID;
    QString sInCampaignsIDForFilter;
    bool bExpire = false;
    int nExpireDays = 0;
    bool bOrigemLead = false;
    QString sOrigemCanais;
    // The held slots, and the ids of the leads they hold.
    int nCountTabOpen = 0;
    QString sNotInLeadsID;
};

namespace THelperSQL {

// The agent's leads (or, with any search text, the leads of every agent in the
// preview campaigns of the agent's queues): the newest 1000 less the held
// slots, pinned first, most retries first, then by id.
QString SetSQLGetLeadsList(const TLeadsListScope &scope, const TLeadsListSearch &search);
// Starts the list's read thread: 0 started, -1 empty text, -99 exception.
int GetLeadsList(const TLeadsListScope &scope, const TLeadsListSearch &search, bool bHasTabOpen);

// Leads contacted today by the agent, and by the five team mates (of the
// comma-separated ids) with most.
QString SetSQLGetLeadsGoal(const QString &sAgenteCod, const QString &sAgenteCodByEquipe, int nEmpresaCod);
int GetLeadsGoal(const QString &sAgenteCod, const QString &sAgenteCodByEquipe, int nEmpresaCod);

} // namespace THelperSQL
