#include "core/util/sql/SqlLikePattern.h"

#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"

namespace {

// Not a backslash: MySQL reads a backslash in a literal as an escape of its
// own unless NO_BACKSLASH_ESCAPES is set, SQL Server never does.
constexpr char16_t likeEscape = u'!';

} // namespace

QString ContainsPattern(const QString &sValue)
{
    return ContainsPattern(sValue, nDatabaseType);
}

QString ContainsPattern(const QString &sValue, int nType)
{
    QString sPattern = QStringLiteral("%");
    for (const QChar ch : sValue) {
        if (ch == u'%' || ch == u'_' || ch == likeEscape || (ch == u'[' && nType == DATABASE_TYPE_MSSQL))
            sPattern += QChar(likeEscape);
        sPattern += ch;
    }
    return SqlQuote::text(sPattern + QLatin1Char('%'), nType) + QStringLiteral(" ESCAPE '") + QChar(likeEscape) +
           QLatin1Char('\'');
}
