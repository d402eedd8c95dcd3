#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a file or folder (0644, 0700...), 0 when it is missing.
inline unsigned FileMode(const QString &sPath)
{
    struct stat info {};
    return ::stat(QFile::encodeName(sPath).constData(), &info) == 0 ? info.st_mode & 0777u : 0u;
}
