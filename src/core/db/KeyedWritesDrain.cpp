#include "core/db/KeyedWritesDrain.h"

#include "core/db/BackgroundWritePool.h"
#include "core/records/Variables.h"

#include <QDeadlineTimer>

namespace {

// A master that answers writes a row in milliseconds; one that does not keeps
// the rows in their connection attempts until they go to the journal.
constexpr int nDrainMilliseconds = 5000;
constexpr int nDrainStepMilliseconds = 50;

} // namespace

bool DrainKeyedWrites(const QString &sKey)
{
    BackgroundWritePool &pool = BackgroundWritePool::Instance();
    bool bDrained = pool.WaitForKey(sKey, 0);
    if (!bDrained && !MyAppInfo.bIsRunning)
        return pool.WaitForKey(sKey, nDrainMilliseconds);
    const QDeadlineTimer deadline(nDrainMilliseconds);
    while (!bDrained && !deadline.hasExpired() && !pool.KeyHeldUp(sKey) && MyAppInfo.bIsRunning)
        bDrained = pool.WaitForKey(sKey, nDrainStepMilliseconds);
    return bDrained;
}
