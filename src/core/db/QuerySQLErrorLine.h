#pragma once

#include <QString>

// Turns a failed statement into the one journal line that replays it.
class QuerySQLErrorLine
{
public:
    // Reads are never journaled: "SELECT" (any case) starting within the first five characters.
    static bool IsRead(const QString &sText);

    // One line ended by ";": outside quoted values tabs and line breaks become
    // blanks, runs of blanks one blank and line comments are dropped; inside
    // quoted values blanks are kept and CR/LF are written as escapes of the
    // dialect (nType 0 MySQL, 1 Microsoft SQL Server), so the value replays unchanged.
    static QString Format(const QString &sText, int nType);
};
