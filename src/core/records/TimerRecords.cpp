/*
 * Defines the single shared instances of the timer records, starting disarmed.
 */
#include "core/records/TimerRecords.h"

TOneSecTimer MyOneSecTimer;
TMainTimer MyMainTimer;
