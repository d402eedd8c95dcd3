#pragma once

#include <QString>

// Held by a running instance from its first moment: "an instance carries the
// program's title". Released by the operating system when the process ends,
// so a crashed instance never blocks the next start.
class InstanceLock
{
public:
    explicit InstanceLock(QString sLockPath);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the lock (or held it already); false
    // when another process holds it or the file cannot be opened.
    bool TryAcquire();
    bool IsHeld() const { return fd >= 0; }

private:
    QString lockPath;
    int fd = -1;
};
