// Operations the SIP host calls whose work belongs to the telephony tab, the
// transfer panels and the classification. Until those are
// built they change nothing, say so in the log, and let the host's own work
// go on.

#include "telephony/ValidateTelephony.h"

#include "core/log/Logger.h"

namespace {

bool Skipped(const char *sOperation)
{
    WriteLog(QStringLiteral("TValidateTelephony.") + QLatin1StringView(sOperation), LOG_TYPE_VALIDATE,
             LOG_LEVEL_INTENSIVE, QStringLiteral("Not part of this build: skipped."));
    return true;
}

} // namespace

bool TValidateTelephony::CallClassification(const TCallClassificationParams &)
{
    Skipped("CallClassification");
    return false;
}

