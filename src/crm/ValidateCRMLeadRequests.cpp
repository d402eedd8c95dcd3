/*
 * Hands a request for leads, or its cancellation, to LeadPool through guarded, each logged under
 * its own method name. The lambdas hold the parameter by reference, so they must finish before
 * guarded returns.
 */
#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "crm/leads/stock/LeadPoolStatements.h"

bool TValidateCRM::RequestMoreLeads(int nCountRequest)
{
    return guarded(QStringLiteral("TValidateCRM.RequestMoreLeads"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("RequestMoreLeads")), false,
                   [&] { return LeadPool::RequestMoreLeads(nCountRequest); });
}

bool TValidateCRM::CancelRequestMoreLeads(int nMotivo)
{
    return guarded(QStringLiteral("TValidateCRM.CancelRequestMoreLeads"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("CancelRequestMoreLeads")), false,
                   [&] { return LeadPool::CancelRequestMoreLeads(nMotivo); });
}
