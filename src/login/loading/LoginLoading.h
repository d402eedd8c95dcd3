#pragma once

#include "core/records/Enumerations.h"

#include <QString>
#include <QStringList>

// Where the login goes on after its checks: the configuration lists in their
// fixed order, then the start of the working day. True when the main window
// is shown and the working day runs.
// tProxyType is the kind of database host the agent logged in through.
bool LoadConfigurationAndStartWorkingDay(TProxyType_OPT tProxyType);

// The moment from which the agent's pauses of this working day count, as an
// SQL expression; set by the work-time check and read by the pause loader.
extern QString sFindPausesAfter;

// The selects of the login from the single-login check on whose texts depend
// only on the checked configuration row, in the login's order.
QStringList LoginSelectsAhead();
