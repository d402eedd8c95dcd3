// Operations the SIP host calls whose work belongs to the telephony tab, the
// transfer panels, the screen pop and the classification. Until those are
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

bool TValidateTelephony::Dial(const QString &, int, int, const QString &, const QString &, const QString &,
                              const QString &, TMainModuleType_OPT, const QString &, bool, bool, int)
{
    Skipped("Dial");
    return false;
}

bool TValidateTelephony::SendDigit(const QString &)
{
    Skipped("SendDigit");
    return false;
}

bool TValidateTelephony::UpdateLastCalls(const QString &, bool)
{
    return Skipped("UpdateLastCalls");
}

bool TValidateTelephony::SetCustomerInfoParams(const TCustomerInfoParams &)
{
    return Skipped("SetCustomerInfoParams");
}

bool TValidateTelephony::AutoSaveCustomerInfo()
{
    return Skipped("AutoSaveCustomerInfo");
}

bool TValidateTelephony::UpdateWindowInfo(bool)
{
    return Skipped("UpdateWindowInfo");
}

bool TValidateTelephony::StartScreenPopOfAnsweredCall()
{
    return Skipped("StartScreenPopOfAnsweredCall");
}

bool TValidateTelephony::FinishHangUp(bool)
{
    return Skipped("FinishHangUp");
}
