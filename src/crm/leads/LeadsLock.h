#pragma once

#include "crm/ValidateCRM.h"

#include <mutex>

// Runs work under crsLeads, the lock of what the leads threads share with
// the window; without the controller (the program ending) nothing else
// runs, and work runs alone.
template <typename Work>
auto UnderLeadsLock(Work &&work)
{
    if (!ValidateCRM)
        return work();
    std::lock_guard lock(ValidateCRM->crsLeads);
    return work();
}
