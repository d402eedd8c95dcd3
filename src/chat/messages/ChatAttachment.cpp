#include "chat/messages/ChatAttachment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ChatAttachment {

namespace {

constexpr qint64 nBytesPerMB = 1000000;

// The channel's own maximum; 0 for a channel that takes no files.
qint64 ChannelMaximum(int nChannelType)
{
    switch (nChannelType) {
    case 1: // Facebook
        return 25 * nBytesPerMB;
    case 2: // Telegram
        return 100 * nBytesPerMB;
    case 3: // WhatsApp
        return 64 * nBytesPerMB;
    case 101: // web chat
        return 25 * nBytesPerMB;
    default:
        return 0;
    }
}

} // namespace

qint64 LimitBytes(int nChannelType, const QString &sConfiguredMB)
{
    const qint64 nMaximum = ChannelMaximum(nChannelType);
    bool bNumber = false;
    const qint64 nConfigured = sConfiguredMB.trimmed().toLongLong(&bNumber);
    // A setting beyond what a 64-bit byte count holds is no tighter than the channel's own.
    if (!bNumber || nConfigured > nMaximum / nBytesPerMB)
        return nMaximum;
    return std::min(nMaximum, nConfigured * nBytesPerMB);
}

QString StoredName(const QString &sChosenPath, qint64 nUnixSeconds)
{
    const QFileInfo file(sChosenPath);
    const QString sSuffix = file.suffix();
    QString sBase = file.fileName();
    if (!sSuffix.isEmpty())
        sBase.chop(sSuffix.size() + 1);
    QString sName = sBase.replace(QLatin1Char('-'), QLatin1Char('_')) + QLatin1Char('-') +
                    QString::number(nUnixSeconds) + (sSuffix.isEmpty() ? QString() : QLatin1Char('.') + sSuffix);
    sName.replace(QLatin1Char(' '), QLatin1Char('_'));
    while (sName.contains(QStringLiteral("__")))
        sName.replace(QStringLiteral("__"), QStringLiteral("_"));
    return sName;
}

QString PositionFolder(const QString &sUserHomePath, int nChatPos, qint64 nHistID)
{
    const QString sPosition = sUserHomePath + QStringLiteral("TempFiles/Chat_") + QString::number(nChatPos);
    const QString sFolder = sPosition + QLatin1Char('/') + QString::number(nHistID) + QLatin1Char('/');
    QDir().mkpath(sFolder);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(sPosition, ownerOnly);
    QFile::setPermissions(sFolder, ownerOnly);
    return sFolder;
}

} // namespace ChatAttachment
