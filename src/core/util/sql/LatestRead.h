#pragma once

#include <QtGlobal>

#include <functional>
#include <mutex>

// Reads of one record that may overlap (a new call's read while the last
// call's read still runs): each read takes a number, and only the newest may
// hand its rows over. A late thread's rows are dropped, never written over
// newer ones.
class LatestRead
{
public:
    // A new read (or values handed over without one) supersedes every read running.
    quint64 Begin()
    {
        const std::lock_guard lock(mutex);
        return ++nCurrent;
    }

    // Runs deliver under the lock when nRead is still the newest; false when it was dropped.
    bool Deliver(quint64 nRead, const std::function<void()> &deliver)
    {
        const std::lock_guard lock(mutex);
        if (nRead != nCurrent)
            return false;
        deliver();
        return true;
    }

private:
    std::mutex mutex;
    quint64 nCurrent = 0;
};
