#pragma once

#include <atomic>

// A record field that a background thread writes and the user-interface
// thread reads. Copyable, so that a record holding it can still be reset by
// assigning a fresh record, as the login does.
template <typename T>
class SharedField
{
public:
    SharedField(T value = T{}) : stored(value) {}
    SharedField(const SharedField &other) : stored(other.load()) {}
    SharedField &operator=(const SharedField &other)
    {
        stored.store(other.load());
        return *this;
    }
    SharedField &operator=(T value)
    {
        stored.store(value);
        return *this;
    }
    operator T() const { return stored.load(); }
    T load() const { return stored.load(); }

private:
    std::atomic<T> stored;
};
