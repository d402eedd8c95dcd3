#include "app/CloseDownWiring.h"

#include "chat/positions/ValidateChat.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/autoexec/DatebookAutoExec.h"
#include "integrations/ValidateIntegrator.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/frmPrincipal.h"

#include <utility>

void WireCloseDown(TfrmPrincipal &window)
{
    TfrmPrincipal::TCloseDownHooks &hooks = window.CloseDownHooks;
    // The services check and the state machine come with the module hooks (InstallModuleHooks).
    hooks.SaveGeneralIniCloseApp = [] { return TValidate::SaveGeneralIniCloseApp(); };
    // Each reference is cleared before its controller goes, so nothing reaches a freed one.
    hooks.FreeModuleControllers = [] {
        // A running integration request ends with the program, not after it.
        TValidateIntegrator::AbortAll();
        // The automatic execution's waits end here, before the controllers it calls go.
        DatebookAutoExec::StopAll();
        delete std::exchange(ValidateTelephony, nullptr);
        delete std::exchange(ValidateChat, nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
        delete std::exchange(ValidateCRM, nullptr);
    };
}
