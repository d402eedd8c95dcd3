#pragma once

#include "core/records/TimerRecords.h"

#include <QString>

// What the main timer's step files share: the sender of their log lines, the
// tick, the timer's counters and the line of a sub-timer that fired.
namespace MainTimerShared {

inline const QString sSender = QStringLiteral("TfrmPrincipal.tmrMainTimer");
inline constexpr int nTickMs = 5000;
// The end of a fired sub-timer's line.
inline constexpr char sSecondsTail[] = " seconds...";

TControlTimer &Control();

// "<text><n><tail>" at level 99 under the timer's sender; every sub-timer's
// tail is " seconds..." except the datebook reminders', which is " seconds".
void FiredLine(const char *sText, int nSeconds, const char *sTail = sSecondsTail);

} // namespace MainTimerShared
