/*
 * Keeps the one call history record for the whole program, built on the first call.
 */
#include "history/reads/CallHistoryCalls.h"

TCallHistoryGeneric &MyCallHistoryCalls()
{
    static TCallHistoryGeneric calls;
    return calls;
}
