/*
 * Turns a comma-separated id list into a condition, each id rewritten as an integer: column nID
 * with "3,7" gives "nID in (3, 7)".
 */
#include "config/statements/SqlIdList.h"

#include "core/util/sql/SqlQuote.h"

#include <QStringList>

QString SqlIdInCondition(const QString &sColumn, const QString &sIds)
{
    if (sIds.trimmed().isEmpty())
        return QStringLiteral("1 = 0");
    QStringList vIds;
    for (const QString &sId : sIds.split(QLatin1Char(',')))
        vIds.append(SqlQuote::integer(sId));
    return sColumn + QStringLiteral(" in (") + vIds.join(QStringLiteral(", ")) + QLatin1Char(')');
}
