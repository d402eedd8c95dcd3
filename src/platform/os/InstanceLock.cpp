#include "platform/os/InstanceLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(QString sLockPath) : lockPath(std::move(sLockPath)) {}

InstanceLock::~InstanceLock()
{
    if (fd >= 0)
        close(fd);
}

bool InstanceLock::TryAcquire()
{
    if (fd >= 0)
        return true;
    const int candidate = open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (candidate < 0)
        return false;
    if (flock(candidate, LOCK_EX | LOCK_NB) != 0) {
        close(candidate);
        return false;
    }
    fd = candidate;
    return true;
}
