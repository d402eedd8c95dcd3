/*
 * Writes a notice-level log entry naming the leads operation that was called while its hook was
 * empty.
 */
#include "telephony/classification/LeadHooks.h"

#include "core/log/Logger.h"

void LogLeadsNotInBuild(const char *sOperation)
{
    WriteLog(QStringLiteral("TValidate.") + QString::fromLatin1(sOperation), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("The leads module (") + QString::fromLatin1(sOperation) +
                 QStringLiteral(") is not part of this build."));
}
