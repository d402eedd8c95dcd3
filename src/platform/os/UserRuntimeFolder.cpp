#include "platform/os/UserRuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder, created private when missing; empty when it is not private to the user.
QString PrivateFolderAt(const QString &path)
{
    if (mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(path) ? path : QString();
}

QString HostPart()
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString sHost = QSysInfo::machineHostName();
    sHost.replace(unsafe, QStringLiteral("_"));
    return sHost.isEmpty() ? QStringLiteral("localhost") : sHost;
}

} // namespace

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

    // Anyone may create a name in the shared temporary folder first; the
    // user's home is then the place no one else can take.
    const QString temporary = PrivateFolderAt(QDir::tempPath() + QStringLiteral("/kytagent-%1").arg(geteuid()));
    if (!temporary.isEmpty())
        return temporary;
    return PrivateFolderAt(QDir::homePath() + QStringLiteral("/.kytagent-runtime-") + HostPart());
}
