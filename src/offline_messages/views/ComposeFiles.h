#pragma once

#include "offline_messages/views/ViewPrefill.h"

#include <QList>
#include <QString>

// The files of a message being written, as its attachment grid lists them:
// the forwarded message's files first (known by their ids, never by the text
// of a cell), then the files the agent attached, by full path.
class ComposeFiles
{
public:
    enum class Change { Done, NameTooLong, Duplicate, NotListed };

    // A new file needs a name of at most this many characters.
    static constexpr int nMaxNameLength = 250;
    // Most new files one message carries.
    static constexpr int nMaxNewFiles = 101;

    explicit ComposeFiles(const QList<TOfflineMessageForwardedFile> &vForwarded = {});

    Change Add(const QString &sPath);
    // Removes the grid row nRow (0 is the first file).
    Change Remove(int nRow);

    int Count() const { return static_cast<int>(vRows.size()); }
    // What row nRow's file cell shows.
    QString Cell(int nRow) const;
    QStringList NewPaths() const;
    // The forwarded files still listed, their ids joined by ", ".
    QString ForwardedIds() const;

private:
    struct Row {
        bool bForwarded = false;
        TOfflineMessageForwardedFile forwarded;
        QString sPath;
    };
    QList<Row> vRows;
};

// One new file checked for the send: its name and path, and its size when checked.
struct TOfflineMessageSendFile {
    QString sName;
    QString sPath;
    qint64 nSize = 0;
};

// Why the files of a send cannot go: too many, one unreadable or gone, or one too large.
enum class TSendFilesCheck { Ready, TooMany, Unreadable, TooLarge };

// Checks the new files before anything is stored; sBadName names the file refused.
TSendFilesCheck CheckSendFiles(const QStringList &vPaths, qint64 nMaxBytes, QList<TOfflineMessageSendFile> &vFiles,
                               QString &sBadName);
