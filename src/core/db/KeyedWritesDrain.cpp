#include "core/db/KeyedWritesDrain.h"

#include "core/db/BackgroundWritePool.h"
#include "core/records/Variables.h"

namespace {

// At close-down the pool journals what it holds at once.
constexpr int nCloseDownDrainMilliseconds = 5000;
// How often the wait looks whether the program began closing meanwhile.
constexpr int nDrainStepMilliseconds = 100;

} // namespace

bool DrainKeyedWrites(const QString &sKey)
{
    BackgroundWritePool &pool = BackgroundWritePool::Instance();
    // Every write of the key ends by its own bounds (its connection attempts,
    // the statement's time-out, the journal), so the wait ends with the last.
    while (MyAppInfo.bIsRunning)
        if (pool.WaitForKey(sKey, nDrainStepMilliseconds))
            return true;
    return pool.WaitForKey(sKey, nCloseDownDrainMilliseconds);
}
