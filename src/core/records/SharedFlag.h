#pragma once

#include <atomic>

// A flag that a query thread sets and the user-interface thread reads and
// clears. Copying takes the current value, so the records that hold it can
// still be reset by assignment.
class SharedFlag
{
public:
    SharedFlag(bool bValue = false) : value(bValue) {}
    SharedFlag(const SharedFlag &other) : value(other.value.load()) {}
    SharedFlag &operator=(const SharedFlag &other)
    {
        value.store(other.value.load());
        return *this;
    }
    SharedFlag &operator=(bool bValue)
    {
        value.store(bValue);
        return *this;
    }
    operator bool() const { return value.load(); }

private:
    std::atomic<bool> value;
};

// The two flags of a read done in two steps: the read sets bUpdating and
// starts its thread; the thread fills the record, then sets bReadyToRead.
struct TReadFlags {
    SharedFlag bUpdating;
    SharedFlag bReadyToRead;
};
