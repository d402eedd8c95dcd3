/*
 * Keeps one process-wide set of hooks, empty until set; setting replaces all channels at once, and
 * readers get a reference to it.
 */
#include "ui/shell/reads/ServiceListStatementHooks.h"

namespace {

TServiceListStatementHooks &ServiceListStatements()
{
    static TServiceListStatementHooks hooks;
    return hooks;
}

} // namespace

void SetServiceListStatementHooks(TServiceListStatementHooks hooks)
{
    ServiceListStatements() = std::move(hooks);
}

const TServiceListStatementHooks &CurrentServiceListStatementHooks()
{
    return ServiceListStatements();
}
