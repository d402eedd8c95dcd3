#include "app/CloseDownWiring.h"

#include "chat/positions/ValidateChat.h"
#include "core/db/SessionWrites.h"
#include "core/log/Logger.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/autoexec/DatebookAutoExec.h"
#include "history/controllers/ValidateHistory.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "integrations/ValidateIntegrator.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/layout/HelpRequestWrites.h"
#include "ui/shell/window/frmPrincipal.h"

#include <utility>

namespace {

// The background jobs' share of the close-down: a save's transaction ends in
// moments once the program stops its connection attempts, and the session's
// end bound is longer.
constexpr int nJobsEndMs = 8000;

} // namespace

void WireCloseDown(TfrmPrincipal &window)
{
    TfrmPrincipal::TCloseDownHooks &hooks = window.CloseDownHooks;
    // The services check and the state machine come with the module hooks (InstallModuleHooks).
    hooks.SaveGeneralIniCloseApp = [] { return TValidate::SaveGeneralIniCloseApp(); };
    hooks.WithdrawHelpRequest = [] { HelpRequestWrites::WithdrawAtClose(); };
    // Each reference is cleared before its controller goes, so nothing reaches a freed one.
    hooks.FreeModuleControllers = [] {
        // A running integration request ends with the program, not after it.
        TValidateIntegrator::AbortAll();
        // The automatic execution's waits end here, before the controllers it calls go.
        DatebookAutoExec::StopAll();
        // The telephony goes first: its end records the closing line state
        // (one of the session's own writes), whose web hook is one of the
        // jobs waited for next.
        {
            const SessionWriteScope sessionWrite;
            delete std::exchange(ValidateTelephony, nullptr);
        }
        // The jobs call the controllers and the database layer: every one
        // ends before they go. A write still running at the bound is journaled.
        if (!BackgroundThreads::StopAll(nJobsEndMs))
            WriteLogNow(QStringLiteral("TfrmPrincipal.CloseApplication"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                        QString::number(BackgroundThreads::Running()) +
                            QStringLiteral(" background job(s) did not end within ") + QString::number(nJobsEndMs) +
                            QStringLiteral(" ms."));
        delete std::exchange(ValidateChat, nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
        delete std::exchange(ValidateCRM, nullptr);
        delete std::exchange(ValidateHistory, nullptr);
        delete std::exchange(ValidateSystemInfo, nullptr);
    };
}
