#pragma once

#include "core/records/SharedField.h"

// A flag that a query thread sets and the user-interface thread reads and
// clears.
using SharedFlag = SharedField<bool>;

// The two flags of a read done in two steps: the read sets bUpdating and
// starts its thread; the thread fills the record, then sets bReadyToRead.
struct TReadFlags {
    SharedFlag bUpdating;
    SharedFlag bReadyToRead;
};
