#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// Appends lines to one channel's day file, <folder>/<prefix>yyyy-mm-dd.log,
// dated by the day on which they are written.
class LogFileWriter
{
public:
    LogFileWriter(QString sFolder, QString sPrefix);

    // One line as the file holds it: blanks collapsed, control characters
    // as visible marks (\r, \n, \x{1b}), CR LF, UTF-8.
    static QByteArray Encode(const QString &sLine);

    // Appends to today's file, or, when the bytes finish a line begun by the
    // last append, to that line's file; answers how many bytes it took.
    qint64 Append(const QByteArray &bytes, bool bContinuesLine);

    QString FileNameFor(const QDate &day) const;

private:
    QString folder;
    QString prefix;
    QString lastFile;
};
