#include "app/CloseDownWiring.h"

#include "chat/ValidateChat.h"
#include "core/validate/Validate.h"
#include "offline_messages/ValidateOfflineMessage.h"
#include "telephony/ValidateTelephony.h"
#include "ui/shell/frmPrincipal.h"

#include <utility>

void WireCloseDown(TfrmPrincipal &window)
{
    TfrmPrincipal::TCloseDownHooks &hooks = window.CloseDownHooks;
    hooks.CheckServicesRunning = [](bool bOnlyVerifyTelephony) {
        return TValidate::CheckServicesRunning(bOnlyVerifyTelephony);
    };
    hooks.SaveGeneralIniCloseApp = [] { return TValidate::SaveGeneralIniCloseApp(); };
    hooks.UpdateAgentStateMachine = [](TAgentStateMachine_OPT tAction, const QString &sId1, const QString &sId2,
                                       const QString &sParam) {
        TValidate::UpdateAgentStateMachine(tAction, sId1, sId2, sParam);
    };
    // Each reference is cleared before its controller goes, so nothing reaches a freed one.
    hooks.FreeModuleControllers = [] {
        delete std::exchange(ValidateTelephony, nullptr);
        delete std::exchange(ValidateChat, nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
    };
}
