#pragma once

#include <QDate>
#include <QString>

#include <vector>

// Appends lines to one channel's day file, <folder>/<prefix>yyyy-mm-dd.log,
// dated by the day on which they are written.
class LogFileWriter
{
public:
    LogFileWriter(QString sFolder, QString sPrefix);

    // Writes every line, each ended by CR LF, in UTF-8; false when the file
    // cannot be written (the lines are then the caller's to keep).
    bool Append(const std::vector<QString> &lines) const;

    QString FileNameFor(const QDate &day) const;

private:
    QString folder;
    QString prefix;
};
