#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"

bool TValidateCRM::CancelRequestMoreLeads(int nMotivo)
{
    // No request for more leads is ever sent before the lead stock exists.
    WriteLog(QStringLiteral("TValidateCRM.CancelRequestMoreLeads"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("No request for more leads to cancel (reason ") + QString::number(nMotivo) +
                 QStringLiteral(")."));
    return false;
}
