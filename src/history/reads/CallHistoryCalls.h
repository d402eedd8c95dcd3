#pragma once

#include "core/records/ModuleRecords.h"

// The call history page's last completed search, 45 texts a row in the call
// layout of the customer history, newest call first. The user-interface
// thread alone writes it (the read hands the rows over); the read's flags
// are MyAppControl.MyHistoryInfo.MyCallHistory, which the one-second timer
// watches.
TCallHistoryGeneric &MyCallHistoryCalls();
