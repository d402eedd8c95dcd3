#pragma once

#include "platform/db/DatabaseSettings.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A table locked for writing by a session of its own, as by another
// program's long write: every other session's statement on the table waits
// until the hold is let go, or until its limit has passed.
class TableHold
{
public:
    // Returns once the table is held (or the lock was refused: Held() says).
    TableHold(const DatabaseSettings &settings, const QString &sTable, std::chrono::milliseconds limit);
    ~TableHold();
    TableHold(const TableHold &) = delete;
    TableHold &operator=(const TableHold &) = delete;

    bool Held() const;
    // Another session's statement waits on the held table now.
    bool Waited() const;
    void Release();

private:
    void Hold(const DatabaseSettings &settings, const QString &sTable, std::chrono::milliseconds limit);

    const DatabaseSettings database;
    mutable std::mutex lock;
    std::condition_variable changed;
    bool bStarted = false;
    bool bHeld = false;
    bool bReleased = false;
    std::thread thread;
};
