/*
 * Keeps the program's one set of 360 view hooks, replaced as a whole by the setter, and logs calls
 * to an empty hook.
 */
#include "ui/shell/reads/Customer360ViewHooks.h"

#include "core/log/Logger.h"

namespace {

TCustomer360ViewHooks &Hooks()
{
    // Created on first use, so start-up code may set it at any point.
    static TCustomer360ViewHooks hooks;
    return hooks;
}

} // namespace

void SetCustomer360ViewHooks(TCustomer360ViewHooks hooks)
{
    Hooks() = std::move(hooks);
}

const TCustomer360ViewHooks &CurrentCustomer360ViewHooks()
{
    return Hooks();
}

void LogCustomer360ViewMissing(const char *sName)
{
    WriteLog(QStringLiteral("TValidate.") + QString::fromLatin1(sName), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The 360 view is not part of this build: ") + QString::fromLatin1(sName) +
                 QStringLiteral(" skipped."));
}
