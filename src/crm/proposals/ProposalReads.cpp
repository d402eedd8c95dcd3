/*
 * Starts the read of the proposals list: the caller's search goes out with a scope taken from the
 * login and the open proposal, and the result says whether the read began.
 */
#include "crm/proposals/ProposalReads.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTexts.h"

namespace ProposalReads {

bool GetProposalsList(const TProposalsListSearch &search)
{
    bool bStarted = false;
    guarded(QStringLiteral("TValidate.GetProposalsList"), LOG_TYPE_VALIDATE,
            duringProcess(QStringLiteral("GetProposalsList")), false, [&] {
        TProposalsListScope scope;
        scope.nEmpresaCod = MyLoginConf.nEmpresaCod;
        scope.sAgenteCod = MyLoginConf.sAgenteCod;
        // With an open proposal, its id and a count of 1 go together; with "-99" the scope keeps
        // its defaults for both.
        const bool bHasTabOpen = MyProposalsModule.sProposalID != sNoOpenProposalID;
        if (bHasTabOpen) {
            scope.sNotInProposalsID = MyProposalsModule.sProposalID;
            scope.nCountTabOpen = 1;
        }
        bStarted = CallStatement({QStringLiteral("GetProposalsList"), QStringLiteral("GetProposalsList"),
                                  &ProposalsTexts::MSG_3128, FailureNotice::LogOnly, true},
                                 [&] { return THelperSQL::GetProposalsList(scope, search, bHasTabOpen); });
        // The outcome travels in bStarted, not in this value.
        return true;
    });
    return bStarted;
}

} // namespace ProposalReads
