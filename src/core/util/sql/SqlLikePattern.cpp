#include "core/util/sql/SqlLikePattern.h"

#include "core/util/sql/SqlQuote.h"

QString ContainsPattern(const QString &sValue)
{
    QString sPattern = QStringLiteral("%");
    for (const QChar ch : sValue) {
        if (ch == u'%' || ch == u'_' || ch == u'\\')
            sPattern += QLatin1Char('\\');
        sPattern += ch;
    }
    return SqlQuote::text(sPattern + QLatin1Char('%'));
}
