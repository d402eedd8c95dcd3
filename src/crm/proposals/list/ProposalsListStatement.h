#pragma once

#include <QString>

// The criteria of the list's search; a blank text searches nothing. Status,
// campaign and agent are ids, dates "yyyy-mm-dd".
struct TProposalsListSearch {
    QString sProposalCod;
    QString sContactName01;
    QString sContactName02;
    QString sContactDoc;
    QString sStatusCod;
    QString sCampaignCod;
    QString sSearchAgentCod;
    QString sDateProposalIssue;
    QString sProposalDateExpiration;
    QString sInstallmentDateExpiration;
    QString sExternalCod;

    bool IsEmpty() const;
};

// Who reads, and which proposal the open view holds.
struct TProposalsListScope {
    int nEmpresaCod = 0;
    QString sAgenteCod;
    // The held row's proposal id (empty when none is held), and how many rows are held.
    QString sNotInProposalsID;
    int nCountTabOpen = 0;
};

namespace THelperSQL {

// The company's active proposals: the agent's own without criteria, every
// agent's with any; the newest 1000 less the held rows, oldest first.
QString SetSQLGetProposalsList(const TProposalsListScope &scope, const TProposalsListSearch &search);
// Starts the list's read thread on the master: 0 started, -1 empty text, -99 exception.
int GetProposalsList(const TProposalsListScope &scope, const TProposalsListSearch &search, bool bHasTabOpen);

} // namespace THelperSQL
