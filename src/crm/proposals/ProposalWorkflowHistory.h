#pragma once

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr int nProposalHistoryRows = 1000;

// The status history of one of a proposal's three workflows, newest first:
// rows of Cod, DateHour, OldStatusCod, OldStatusDesc, NewStatusCod,
// NewStatusDesc, AgentCod, AgentDesc, ProposalCod.
struct TProposalsViewGenericWorkflowHistory {
    int nTotalProposalHistory = 0;
    QList<QStringList> vProposalHistoryValue;
};

enum class TProposalHistoryWorkflow { Proposal, Delivery, Payment };

namespace ProposalWorkflowHistory {

QString SetSQLGetProposalViewWorkflowHistory(TProposalHistoryWorkflow tWorkflow, const QString &sProposalID);
// The history read again; a read that fails leaves it empty and shows its message (3127, 3132, 3133).
bool GetProposalViewWorkflowHistory(TProposalHistoryWorkflow tWorkflow, const QString &sProposalID,
                                    TProposalsViewGenericWorkflowHistory &history);

} // namespace ProposalWorkflowHistory
