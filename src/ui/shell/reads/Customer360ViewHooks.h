#pragma once

#include "core/validate/Validate.h"

#include <functional>
#include <utility>

// The 360 view's builder belongs to the history module; the telephony, chat
// and offline-message pages reach it through these, which the start-up fills.
struct TCustomer360ViewHooks {
    std::function<decltype(TValidate::CreateGeneric360ViewHistoryServices)> Create;
    std::function<decltype(TValidate::ClearGeneric360ViewHistoryServices)> Clear;
    std::function<decltype(TValidate::TimelineIndicatorClickFor360ViewHistoryServices)> TimelineIndicatorClick;
};

void SetCustomer360ViewHooks(TCustomer360ViewHooks hooks);
const TCustomer360ViewHooks &CurrentCustomer360ViewHooks();

void LogCustomer360ViewMissing(const char *sName);

// Runs one of the hooks, or logs that the 360 view is not part of this build and answers false.
template <typename Hook, typename... Args>
bool CallCustomer360View(const Hook &hook, const char *sName, Args &&...args)
{
    if (!hook) {
        LogCustomer360ViewMissing(sName);
        return false;
    }
    return hook(std::forward<Args>(args)...);
}
