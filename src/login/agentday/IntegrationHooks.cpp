/*
 * Keeps one set of hooks for the whole process and runs integration groups through it.
 * RunIntegrationGroup reads the group hook at each call and turns a refusal into a logged warning,
 * whose text IntegrationRefusedMessage picks by moment.
 */
#include "login/agentday/IntegrationHooks.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "login/agentday/IntegrationTexts.h"

namespace T = untIntegrationTexts;

namespace {

TIntegrationHooks integrationHooks;

} // namespace

// Replaces the whole set, so it must run before modules fill single hooks through
// CurrentIntegrationHooks; later it would drop them.
void SetIntegrationHooks(TIntegrationHooks hooks)
{
    integrationHooks = std::move(hooks);
}

TIntegrationHooks &CurrentIntegrationHooks()
{
    return integrationHooks;
}

QString IntegrationRefusedMessage(TIntegratorWhen_OPT tWhen)
{
    switch (tWhen) {
    case INTEGRATOR_PHONE_START:
    case INTEGRATOR_CHAT_START:
        return Tr(T::MSG_3171);
    case INTEGRATOR_PHONE_END:
    case INTEGRATOR_CHAT_END:
        return Tr(T::MSG_3172);
    case INTEGRATOR_PHONE_MANUAL:
    case INTEGRATOR_CHAT_MANUAL:
    case INTEGRATOR_OFFLINEMESSAGE_MANUAL:
        return Tr(T::MSG_3173);
    // Classification shares the text after the switch with values no case names.
    case INTEGRATOR_CLASSIFICATION_PHONE:
    case INTEGRATOR_CLASSIFICATION_CHAT:
        break;
    }
    return Tr(T::MSG_3183);
}

bool RunIntegrationGroup(const QString &sSender, TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01,
                         int nPos02)
{
    const auto &run = integrationHooks.IntegratorGroup;
    if (!run) {
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Integrations are not part of this build: moment ") + QString::number(tWhen) +
                     QStringLiteral(" skipped."));
        // Without a hook the caller gets the same true as for a started group.
        return true;
    }
    if (run(tChannel, tWhen, nPos01, nPos02))
        return true;
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, IntegrationRefusedMessage(tWhen));
    return false;
}
