#pragma once

#include <QByteArray>
#include <QString>

// The journal file <folder>/QUERYSQLERROR.sql: finished lines, each ended by
// CR LF, in UTF-8. Appends from several threads never interleave.
class QuerySQLErrorFile
{
public:
    static QString FileName(const QString &sFolder);
    static QByteArray Encode(const QString &sLine);
    // Creates the folder when missing and appends; answers how many bytes the file took.
    static qint64 Append(const QString &sFolder, const QByteArray &bytes);
    // Removes the last nBytes of the file: the start of a line that will not be finished there.
    static bool CutTail(const QString &sFolder, qint64 nBytes);
};
