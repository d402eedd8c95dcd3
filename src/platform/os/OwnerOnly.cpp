#include "platform/os/OwnerOnly.h"

#include <QDir>
#include <QFile>

bool MakeOwnerOnlyFolder(const QString &sPath)
{
    if (!QDir().mkpath(sPath))
        return false;
    // A folder another user made first stays his: only the owner may change it.
    QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}
