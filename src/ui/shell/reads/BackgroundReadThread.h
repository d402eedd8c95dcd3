#pragma once

#include "core/records/SharedFlag.h"

#include <functional>

// The first step of a read done in two steps: the ready flag is cleared, the
// updating flag set, and the query runs on a thread of its own at the lowest
// priority, freeing itself. The query fills the record and answers whether it
// is complete; only then is the ready flag set, and the one-second timer
// builds the view. A query that fails (false or an exception) clears the
// updating flag instead, so that the module can read again.
namespace BackgroundReadThread {

// False when a read of the same record is still running.
bool Start(SharedFlag &bUpdating, SharedFlag &bReady, std::function<bool()> query);

inline bool Start(TReadFlags &flags, std::function<bool()> query)
{
    return Start(flags.bUpdating, flags.bReadyToRead, std::move(query));
}

} // namespace BackgroundReadThread
