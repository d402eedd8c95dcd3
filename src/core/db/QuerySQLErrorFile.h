#pragma once

#include <QString>

#include <vector>

// The journal file <folder>/QUERYSQLERROR.sql: appends finished lines, each
// ended by CR LF, in UTF-8. Appends from several threads never interleave.
class QuerySQLErrorFile
{
public:
    static QString FileName(const QString &sFolder);
    // False when the folder or the file cannot be written; the lines are then the caller's to keep.
    static bool Append(const QString &sFolder, const std::vector<QString> &lines);
};
