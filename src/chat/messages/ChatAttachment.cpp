/*
 * Decides how large an attached file may be, which kinds are accepted, and under what name and
 * folder it is kept. The functions share no changing state. The list AllowedExtensions makes feeds
 * both Allowed and DialogFilter, and to both an empty list means any file. Only PositionFolder
 * changes the disk.
 */
#include "chat/messages/ChatAttachment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// For channel 1, "10" gives 10,000,000 bytes, while "40" or a text that is no number gives the
// channel's 25,000,000.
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

// "my-file  v2.pdf" at 1700000000 becomes "my_file_v2-1700000000.pdf". Only the last extension is
// split off, so "a.tar.gz" has the base "a.tar".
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
    // One pass is not enough for long runs: four underscores become two, and only the next pass
    // makes them one.
    while (sName.contains(QStringLiteral("__")))
        sName.replace(QStringLiteral("__"), QStringLiteral("_"));
    return sName;
}

QStringList AllowedExtensions(const QString &sFilterExts)
{
    QStringList vExtensions;
    static const QRegularExpression separators(QStringLiteral("[,;|\\s]+"));
    for (QString sItem : sFilterExts.split(separators, Qt::SkipEmptyParts)) {
        sItem = sItem.toLower();
        // "*.pdf" becomes "pdf", and "*.*" is stripped to nothing and dropped. An inner wildcard
        // such as "jp*" is dropped too, because Allowed compares whole extensions.
        while (sItem.startsWith(QLatin1Char('*')) || sItem.startsWith(QLatin1Char('.')))
            sItem.remove(0, 1);
        if (!sItem.isEmpty() && !sItem.contains(QLatin1Char('*')) && !vExtensions.contains(sItem))
            vExtensions.append(sItem);
    }
    return vExtensions;
}

bool Allowed(const QString &sPath, const QStringList &vExtensions)
{
    return vExtensions.isEmpty() || vExtensions.contains(QFileInfo(sPath).suffix().toLower());
}

QString DialogFilter(const QStringList &vExtensions, const QString &sAllFilesCaption)
{
    if (vExtensions.isEmpty())
        return sAllFilesCaption + QStringLiteral(" (*)");
    QStringList vPatterns;
    for (const QString &sExtension : vExtensions)
        vPatterns.append(QStringLiteral("*.") + sExtension);
    // For pdf and jpg this gives "*.pdf *.jpg (*.pdf *.jpg)"; Qt takes the patterns from the
    // parentheses.
    return vPatterns.join(QLatin1Char(' ')) + QStringLiteral(" (") + vPatterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

// sUserHomePath must end with a separator, since "TempFiles" is joined straight onto it.
// Permissions follow mkpath because the folders must exist first.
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
