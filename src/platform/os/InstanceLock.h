#pragma once

#include <QString>

// Held by a running instance from its first moment: "an instance carries the
// program's title". Released by the operating system when the process ends,
// so a crashed instance never blocks the next start.
class InstanceLock
{
public:
    enum class Result {
        Acquired,       // this process holds the lock (or held it already)
        HeldByAnother,  // another process holds it
        Unavailable,    // the lock cannot be set up at all (see ErrorText)
    };

    explicit InstanceLock(QString sLockPath);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    Result TryAcquire();
    bool IsHeld() const { return fd >= 0; }
    // Why the last TryAcquire gave Unavailable: the lock file and the system's reason.
    QString ErrorText() const { return errorText; }

private:
    QString lockPath;
    QString errorText;
    int fd = -1;
};
