#include "core/records/InstanceIdentity.h"

#include "platform/os/UserRuntimeFolder.h"

#include <QRegularExpression>

namespace {

QString InFolder(const QString &name)
{
    const QString folder = UserRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// One program per user and desktop: each display the user works on has its
// own socket and lock ("" when no display is named).
QString DisplayTag()
{
    QString sDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (sDisplay.isEmpty())
        sDisplay = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    sDisplay.replace(unsafe, QStringLiteral("_"));
    return sDisplay.isEmpty() ? QString() : QStringLiteral(".display") + sDisplay.left(40);
}

} // namespace

QString InstanceIdentity::MainWindowSocketPath()
{
    return InFolder(QString::fromLatin1(sMainWindowClass) + DisplayTag());
}

QString InstanceIdentity::TitleLockPath()
{
    return InFolder(QStringLiteral("KytAgent.title") + DisplayTag() + QStringLiteral(".lock"));
}
