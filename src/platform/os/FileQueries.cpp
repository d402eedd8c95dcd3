/*
 * Answers two questions about a file: its size, read from the file system, and its MIME type,
 * worked out from the name alone.
 */
#include "platform/os/FileQueries.h"

#include <QFileInfo>
#include <QMimeDatabase>

qint64 FileQueries::fileSize(const QString &sFileName)
{
    const QFileInfo info(sFileName);
    // A directory exists but gives -1 as well.
    if (!info.exists() || !info.isFile())
        return -1;
    return info.size();
}

QString FileQueries::mimeTypeByExtension(const QString &sFileName)
{
    const QString sFallback = QStringLiteral("application/octet-stream");
    const QString sName = QFileInfo(sFileName).fileName();
    const qsizetype nDot = sName.lastIndexOf(QLatin1Char('.'));
    if (nDot < 0)
        return sFallback;
    // Only the extension decides, as the type tables of the desktop were keyed.
    const QString sExtension = sName.mid(nDot).toLower();
    // A name ending in a dot leaves just "." here, with nothing to look up.
    if (sExtension.size() < 2)
        return sFallback;
    // The name's stem is replaced, so "archive.tar.GZ" is looked up as "file.gz".
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + sExtension,
                                                           QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return sFallback;
    return type.name();
}
