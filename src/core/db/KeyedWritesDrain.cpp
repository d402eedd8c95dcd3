#include "core/db/KeyedWritesDrain.h"

#include "core/db/BackgroundWritePool.h"
#include "core/db/DatabaseReach.h"
#include "core/records/Variables.h"

namespace {

// At close-down the pool journals what it holds at once.
constexpr int nCloseDownDrainMilliseconds = 5000;
// How often the wait looks whether the program began closing or the database went away meanwhile.
constexpr int nDrainStepMilliseconds = 100;

} // namespace

bool DrainKeyedWrites(const QString &sKey)
{
    BackgroundWritePool &pool = BackgroundWritePool::Instance();
    while (MyAppInfo.bIsRunning) {
        if (pool.WaitForKey(sKey, nDrainStepMilliseconds))
            return true;
        if (DatabaseReach::Away())
            return false;
    }
    return pool.WaitForKey(sKey, nCloseDownDrainMilliseconds);
}
