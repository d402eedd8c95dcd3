/*
 * Keeps one instance per lock path by holding an exclusive flock on an open descriptor. The lock
 * lasts as long as that descriptor, so the file's mere presence means nothing and it is left in
 * place on release.
 */
#include "platform/os/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(QString sLockPath) : lockPath(std::move(sLockPath)) {}

InstanceLock::~InstanceLock()
{
    if (fd >= 0)
        close(fd);
}

InstanceLock::Result InstanceLock::TryAcquire()
{
    if (fd >= 0)
        return Result::Acquired;
    if (lockPath.isEmpty()) {
        errorText = QStringLiteral("no folder private to this user");
        return Result::Unavailable;
    }
    // Without O_CLOEXEC a started child program would inherit the descriptor and could keep the
    // lock after this process ends.
    const int candidate = open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (candidate < 0) {
        errorText = lockPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return Result::Unavailable;
    }
    if (flock(candidate, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int nError = errno;
        close(candidate);
        if (nError == EWOULDBLOCK)
            return Result::HeldByAnother;
        errorText = lockPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(nError));
        return Result::Unavailable;
    }
    fd = candidate;
    return Result::Acquired;
}
