#include "core/records/InstanceIdentity.h"

#include "platform/os/UserRuntimeFolder.h"

namespace {
QString InFolder(const QString &name)
{
    const QString folder = UserRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}
} // namespace

QString InstanceIdentity::MainWindowSocketPath()
{
    return InFolder(QString::fromLatin1(sMainWindowClass));
}

QString InstanceIdentity::TitleLockPath()
{
    return InFolder(QStringLiteral("KytAgent.title.lock"));
}
