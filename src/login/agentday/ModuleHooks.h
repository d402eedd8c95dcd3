#pragma once

#include <functional>

// What the pause control and do-not-disturb call in the modules that sit above
// the login (telephony, chat, CRM, offline messages). The start-up installs
// the module controllers' operations; an operation not installed is skipped.
struct TModuleHooks {
    // Applies MyAppControl.bInDND to the telephony.
    std::function<bool()> TelephonySetDoNotDisturb;
    // Applies it to one chat position (0 to 9); bAvoidThisFunction keeps the
    // position from being offered or withdrawn.
    std::function<bool(int nChatPos, bool bAvoidThisFunction)> ChatSetDoNotDisturb;
    std::function<bool(int nMotivo)> CancelRequestMoreLeads;
    std::function<bool()> CancelRequestMoreOfflineMessages;
    // Cancels the click-to-call lead chooser as its Cancel button does.
    std::function<void()> CancelSelectLead;
};

void SetModuleHooks(TModuleHooks hooks);
const TModuleHooks &CurrentModuleHooks();
