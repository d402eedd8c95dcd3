/*
 * Defines the program-wide timer record, its intervals zero until set.
 */
#include "core/records/MainTimerRecords.h"

TMainTimer MyMainTimer;
