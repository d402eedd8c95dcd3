#pragma once

#include <QString>

// A "contains" pattern for like: the value with "%", "_" and the escape
// character taken literally, as one quoted literal.
QString ContainsPattern(const QString &sValue);
