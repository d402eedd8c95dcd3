#pragma once

// Pieces of the lists' search statements: typed values are quoted as
// patterns, never pasted in.

#include "core/util/sql/SqlLikePattern.h"

#include <QString>

inline bool Given(const QString &sText)
{
    return !sText.trimmed().isEmpty();
}

inline QString Flag(bool bValue)
{
    return bValue ? QStringLiteral("-1") : QStringLiteral("0");
}

inline QString AndLike(const QString &sColumn, const QString &sValue)
{
    return QStringLiteral("and ") + sColumn + QStringLiteral(" like ") + ContainsPattern(sValue) + QLatin1Char(' ');
}
