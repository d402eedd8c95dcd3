#include "login/login/VersionOrder.h"

#include <QVersionNumber>

namespace {

// The whole text as dotted numbers, or a null version.
QVersionNumber Parsed(const QString &sVersion)
{
    qsizetype nEnd = 0;
    const QVersionNumber version = QVersionNumber::fromString(sVersion.trimmed(), &nEnd);
    return nEnd == sVersion.trimmed().size() ? version : QVersionNumber();
}

} // namespace

bool IsOlderVersion(const QString &sInstalled, const QString &sPublished)
{
    const QVersionNumber installed = Parsed(sInstalled);
    const QVersionNumber published = Parsed(sPublished);
    if (installed.isNull() || published.isNull())
        return sInstalled.trimmed() != sPublished.trimmed();
    return QVersionNumber::compare(installed.normalized(), published.normalized()) < 0;
}
