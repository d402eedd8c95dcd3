#include "app/CloseDownWiring.h"

#include "chat/positions/ValidateChat.h"
#include "core/validate/Validate.h"
#include "offline_messages/ValidateOfflineMessage.h"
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
        delete std::exchange(ValidateTelephony, nullptr);
        delete std::exchange(ValidateChat, nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
    };
}
