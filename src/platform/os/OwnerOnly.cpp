#include "platform/os/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

bool MakeOwnerOnlyFolder(const QString &sPath)
{
    if (!QDir().mkpath(sPath))
        return false;
    // A folder another user made first stays his: only the owner may change
    // it, and this user could not write into it.
    const QFileInfo folder(sPath);
    if (folder.ownerId() != ::geteuid())
        return false;
    if (!QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    return ::access(QFile::encodeName(sPath).constData(), W_OK | X_OK) == 0;
}

bool IsOwnFolder(const QString &sPath)
{
    const QFileInfo folder(sPath);
    return folder.isDir() && folder.ownerId() == ::geteuid();
}

void KeepNewFilesOwnerOnly()
{
    ::umask(S_IRWXG | S_IRWXO);
}
