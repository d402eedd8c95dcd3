#pragma once

// The call's integration moments: start (at the screen pop), end (at the
// hang-up) and manual (the customer page's integrator button). The runs
// themselves belong to the integrations, reached through their hook.
namespace CallIntegrations {

// Whether the current call takes part in a moment with these direction
// switches (the wrap-up pause reads its switches the same way): outgoing and
// incoming calls by their switch, or by the internal one when internal; a
// call without direction unless it is a service call.
bool Qualifies(bool bInternalAct, bool bIncomingAct, bool bOutgoingAct);

// The customer information of the call is ready: the manual button is
// offered and the start group runs (a refusal is told in a balloon).
void AtScreenPop();
// The call ended, neither missed nor rejected: the end group runs (a
// refusal is told in a balloon).
void AtHangUp();
// The manual button, when it is enabled.
void RunManual();

} // namespace CallIntegrations
