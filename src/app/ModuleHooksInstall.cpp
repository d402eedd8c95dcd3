#include "app/ModuleHooksInstall.h"

#include "chat/positions/ValidateChat.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "login/agentday/ModuleHooks.h"
#include "offline_messages/ValidateOfflineMessage.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/frmPrincipal.h"

void InstallModuleHooks(TfrmPrincipal &mainWindow)
{
    // A controller whose creation failed is skipped (the program is ending then).
    SetModuleHooks({
        [] { return ValidateTelephony && ValidateTelephony->SetDoNotDisturb(); },
        [](int nChatPos, bool bAvoidThisFunction) {
            return ValidateChat && ValidateChat->SetDoNotDisturb(nChatPos, bAvoidThisFunction);
        },
        [](int nMotivo) { return ValidateCRM && ValidateCRM->CancelRequestMoreLeads(nMotivo); },
        [] { return ValidateOfflineMessage && ValidateOfflineMessage->CancelRequestMoreOfflineMessages(); },
        {},
    });
    mainWindow.CloseDownHooks.CheckServicesRunning = [](bool bOnlyVerifyTelephony) {
        return TValidate::CheckServicesRunning(bOnlyVerifyTelephony);
    };
    mainWindow.CloseDownHooks.UpdateAgentStateMachine = [](TAgentStateMachine_OPT tAction, const QString &sId1,
                                                           const QString &sId2, const QString &sParam) {
        TValidate::UpdateAgentStateMachine(tAction, sId1, sId2, sParam);
    };
}
