#pragma once

#include "core/records/Enumerations.h"

// The last stage of the login, once the configuration has loaded without a
// collected problem: turns it into a running working day. True when the main
// window is shown. tProxyType is the kind of database host of the login.
bool StartWorkingDay(TProxyType_OPT tProxyType);
