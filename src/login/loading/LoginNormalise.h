#pragma once

#include "core/records/Enumerations.h"
#include "core/validate/Validate.h"

#include <functional>

// The lock window of an agent still held by an expired restrictive pause:
// true when a supervisor released the agent.
using TLockAppCall = std::function<bool(TLockApp_OPT)>;

// The login's one pass over the agent's configuration row, once it was read:
// rows that cannot work are collected (the program ends after the loading),
// missing or out-of-range values get their defaults (each logged), features
// whose sub-switches are all off are switched off, and the values the
// modules read are derived: SIP proxy by the host kind of the login, read
// replica and web addresses, codecs, DTMF mode, spy targets, offline-message
// channels, FAQ and ticket pages, volumes and notification switches.
void NormaliseLoginConf(TProxyType_OPT tProxyType, const TLockAppCall &lockApp = &TValidate::GenericLockApp);
