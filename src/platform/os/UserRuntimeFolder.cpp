#include "platform/os/UserRuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool IsPrivateFolder(const QString &path)
{
    struct stat info{};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString UserRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return QDir::cleanPath(runtime);

    const QString fallback = QStringLiteral("/tmp/kytagent-%1").arg(geteuid());
    const QByteArray encoded = QFile::encodeName(fallback);
    if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(fallback) ? fallback : QString();
}
