/*
 * Keeps forwarded and newly attached files in one list whose index is the grid row, and splits
 * them again for sending: ids for the forwarded, paths for the new. CheckSendFiles then tests the
 * new paths on disk.
 */
#include "offline_messages/views/ComposeFiles.h"

#include <QFileInfo>

ComposeFiles::ComposeFiles(const QList<TOfflineMessageForwardedFile> &vForwarded)
{
    for (const TOfflineMessageForwardedFile &file : vForwarded)
        vRows.append({true, file, QString()});
}

ComposeFiles::Change ComposeFiles::Add(const QString &sPath)
{
    const QString sName = QFileInfo(sPath).fileName();
    // Only the last part of the path is measured; a path ending in "/" has no name and is refused
    // with the same result.
    if (sName.isEmpty() || sName.size() > nMaxNameLength)
        return Change::NameTooLong;
    // Forwarded rows carry no path, so only attached files are compared, by the exact text of the
    // path.
    for (const Row &row : vRows)
        if (!row.bForwarded && row.sPath == sPath)
            return Change::Duplicate;
    vRows.append({false, {}, sPath});
    return Change::Done;
}

ComposeFiles::Change ComposeFiles::Remove(int nRow)
{
    if (nRow < 0 || nRow >= vRows.size())
        return Change::NotListed;
    // Later rows move up by one, so row numbers taken before the call no longer fit.
    vRows.removeAt(nRow);
    return Change::Done;
}

QString ComposeFiles::Cell(int nRow) const
{
    if (nRow < 0 || nRow >= vRows.size())
        return QString();
    const Row &row = vRows.at(nRow);
    return row.bForwarded ? ForwardedCell(row.forwarded) : row.sPath;
}

QStringList ComposeFiles::NewPaths() const
{
    QStringList vPaths;
    for (const Row &row : vRows)
        if (!row.bForwarded)
            vPaths.append(row.sPath);
    return vPaths;
}

// Files 7 and 12 give "7, 12".
QString ComposeFiles::ForwardedIds() const
{
    QStringList vIds;
    for (const Row &row : vRows)
        if (row.bForwarded)
            vIds.append(QString::number(row.forwarded.nFileCod));
    return vIds.join(QStringLiteral(", "));
}

TSendFilesCheck CheckSendFiles(const QStringList &vPaths, qint64 nMaxBytes, QList<TOfflineMessageSendFile> &vFiles,
                               QString &sBadName)
{
    vFiles.clear();
    sBadName.clear();
    // 101 files pass and 102 are refused; no name is set then, as no single file is at fault.
    if (vPaths.size() > ComposeFiles::nMaxNewFiles)
        return TSendFilesCheck::TooMany;
    for (const QString &sPath : vPaths) {
        const QFileInfo info(sPath);
        // Set before the tests so that a refusal leaves the name behind; vFiles then still holds
        // the files accepted earlier.
        sBadName = info.fileName();
        if (!info.exists() || !info.isFile() || !info.isReadable())
            return TSendFilesCheck::Unreadable;
        if (info.size() > nMaxBytes)
            return TSendFilesCheck::TooLarge;
        vFiles.append({info.fileName(), sPath, info.size()});
    }
    sBadName.clear();
    return TSendFilesCheck::Ready;
}
