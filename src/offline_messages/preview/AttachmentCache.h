#pragma once

#include <QByteArray>
#include <QString>

// The folder where received attachments are written before the desktop opens
// them: <per-user folder>/TempFiles/OfflineMessage_<attachment id>/<name>.
// The stored name comes from the sender, so it is reduced to a plain file
// name and the path is checked to stay inside the attachment's folder.
namespace AttachmentCache {

// The stored name reduced to a base name: no folder part, no "." or "..", no
// NUL or control characters, at most 255 bytes of UTF-8 (the extension kept);
// "attachment-<id>" when nothing is left.
QString SafeFileName(const QString &sStored, qint64 nAttachmentID);

// The attachment's folder below sHome, and the file's path in it; empty when
// the id is not positive or the path would leave the folder.
QString FolderOf(const QString &sHome, qint64 nAttachmentID);
QString PathOf(const QString &sHome, qint64 nAttachmentID, const QString &sStored);

// Writes the file under a temporary name and renames it when complete:
// folder 0700, file 0600, never executable. False (nothing left behind) on a failure.
bool Store(const QString &sPath, const QByteArray &vBytes);

// Whether opening the file runs something (a program, a script, a desktop
// entry), judged by its content and its name, never by what the sender claimed.
bool RunsWhenOpened(const QString &sPath);

// The largest attachment written, in bytes, from the machine settings file.
// The cache keeps every attachment it holds: an attachment opened again,
// however long ago it came, opens from it.
qint64 MaxBytes();

} // namespace AttachmentCache
