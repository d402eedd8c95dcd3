#pragma once

#include <QString>
#include <QStringList>

// The rules of a file the agent attaches to a chat.
namespace ChatAttachment {

// The largest file, in bytes, the channel takes: the engine's setting in
// megabytes (sConfiguredMB) bounded by the channel's own maximum; channels
// without attachments take none.
qint64 LimitBytes(int nChannelType, const QString &sConfiguredMB);
// The name the file is stored and shown under: its base name with "-" made
// "_", then "-", the Unix seconds and the extension; blanks become "_" and
// runs of "_" one.
QString StoredName(const QString &sChosenPath, qint64 nUnixSeconds);
// The extensions the channel's engine accepts ("pdf, jpg;png" or "*.pdf"), in
// lower case without dots; empty when it names none, and then any file goes.
QStringList AllowedExtensions(const QString &sFilterExts);
// The file's extension is one of them (any file when the list is empty).
bool Allowed(const QString &sPath, const QStringList &vExtensions);
// The file dialog's filter for them.
QString DialogFilter(const QStringList &vExtensions, const QString &sAllFilesCaption);
// The position's folder for the chat's sent files, made private to the user.
QString PositionFolder(const QString &sUserHomePath, int nChatPos, qint64 nHistID);

} // namespace ChatAttachment
