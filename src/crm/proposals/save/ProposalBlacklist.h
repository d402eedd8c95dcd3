#pragma once

#include <QString>

// Whether a new proposal is blocked: the customer's document already has an
// active proposal of the same sales configuration, valid today or later, in
// one of the blacklist statuses.
namespace ProposalBlacklist {

enum class TAnswer { Clear, Blocked, Failed };

// The read; the document and campaign quoted, the statuses written back from
// their integers (anything else throws std::invalid_argument).
QString Statement(const QString &sDocument01, const QString &sInProposalStatusConfID, const QString &sCampaignCod);

// Runs the read on the master. A read that cannot run answers Failed, which
// the save treats as a refusal: a blocked customer never passes for want of
// an answer.
TAnswer Check(const QString &sDocument01, const QString &sInProposalStatusConfID, const QString &sCampaignCod);

} // namespace ProposalBlacklist
