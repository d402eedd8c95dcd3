#pragma once

#include "core/records/TimerRecords.h"

#include <QString>

// What the main timer's step files share: the sender of their log lines, the
// tick, the timer's counters and the line of a sub-timer that fired.
namespace MainTimerShared {

inline const QString sSender = QStringLiteral("TfrmPrincipal.tmrMainTimer");
inline constexpr int nTickMs = 5000;

TControlTimer &Control();

// "<text><n> seconds..." at level 4 under the timer's sender.
void FiredLine(const char *sText, int nSeconds);

} // namespace MainTimerShared
