// Placeholders so that this branch links until the pause control and the
// agent state machine arrive from their own branch; this file is deleted at
// that merge and nothing else depends on it.
#include "core/log/Logger.h"
#include "core/validate/Validate.h"

namespace {

void SayPending(const QString &sOperation)
{
    WriteLog(QStringLiteral("TValidate.") + sOperation, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             sOperation + QStringLiteral(" is not part of this build: nothing was done."));
}

} // namespace

void TValidate::UpdateAgentStateMachine(TAgentStateMachine_OPT, const QString &, const QString &, const QString &)
{
    SayPending(QStringLiteral("UpdateAgentStateMachine"));
}

bool TValidate::CheckServicesRunning(bool)
{
    return false;
}

bool TValidate::PauseControl(const QString &, int, TPauseActions_OPT, bool, bool, bool)
{
    SayPending(QStringLiteral("PauseControl"));
    return false;
}
