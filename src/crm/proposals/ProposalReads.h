#pragma once

#include "crm/proposals/list/ProposalsListStatement.h"

// The controller's side of the proposals list's read (TValidate.GetProposalsList).
namespace ProposalReads {

// Starts the read with the search, leaving out the proposal the view holds;
// false when it could not start (logged with message 3128 and the code).
bool GetProposalsList(const TProposalsListSearch &search);

} // namespace ProposalReads
