#pragma once

#include <QString>

// A "contains" pattern for like: the value with "%", "_" and the escape
// character (and "[" on Microsoft SQL Server, where it opens a set) taken
// literally, as one quoted literal followed by its ESCAPE clause, so the
// pattern means the same whatever escape the server would take by default.
QString ContainsPattern(const QString &sValue);

// The same for the given database type.
QString ContainsPattern(const QString &sValue, int nType);
