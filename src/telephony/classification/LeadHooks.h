#pragma once

#include "login/agentday/ModuleHooks.h"

#include <utility>

// The leads module's operations the telephony uses, reached through the
// hooks the start-up fills; without the leads module the call logs that it
// is not part of this build and answers false.
void LogLeadsNotInBuild(const char *sOperation);

template <typename Hook, typename... Args>
bool CallLeadHook(const char *sOperation, const Hook &hook, Args &&...args)
{
    if (!hook) {
        LogLeadsNotInBuild(sOperation);
        return false;
    }
    return hook(std::forward<Args>(args)...);
}
