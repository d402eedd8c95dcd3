/*
 * Checks the SQL pieces that go into a statement unquoted. SqlIdList rebuilds its list from
 * checked digits, whereas SqlStartOfDay returns its input unchanged once the whole of it matches a
 * known form.
 */
#include "config/statements/UnquotedSql.h"

#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

// The allowed forms of the start-of-day expression, for both dialects.
QRegularExpression StartOfDayForms()
{
    // Matches a quoted time with a leading blank, which separates it from the date in CONCAT: '
    // 23:59:59' passes and ' 24:00:00' does not.
    const QString sTime = QStringLiteral("' (?:[01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]'");
    QStringList vForms;
    for (const int nType : {DATABASE_TYPE_MYSQL, DATABASE_TYPE_MSSQL}) {
        // Escaped because the parentheses of SQL functions would otherwise act as pattern groups.
        const QString sToday = QRegularExpression::escape(SqlDialect(SqlDialectRow::CurrentDate, nType));
        vForms << QRegularExpression::escape(SqlDialect(SqlDialectRow::Now, nType))
               << QStringLiteral("CONCAT\\(") + sToday + QStringLiteral(", ") + sTime + QStringLiteral("\\)")
               << QStringLiteral("CONCAT\\(") + QRegularExpression::escape(SqlYesterday(nType)) + QStringLiteral(", ") +
                      sTime + QStringLiteral("\\)");
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(vForms.join(QLatin1Char('|'))));
}

} // namespace

QString SqlIdList(const QString &sIds)
{
    // "in (NULL)" is valid SQL and matches no row, so an empty list selects nothing.
    if (sIds.trimmed().isEmpty())
        return QStringLiteral("NULL");
    QStringList vIds;
    for (const QString &sId : sIds.split(QLatin1Char(','))) {
        const QString sTrimmed = sId.trimmed();
        // Digits only: no sign, no blank inside, nothing the integer reader would forgive.
        static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,18}")));
        if (!digits.match(sTrimmed).hasMatch())
            throw std::invalid_argument("an id list holds an item that is not an id");
        // Eighteen digits fit a signed 64-bit integer. An empty item, as in "3,,7", has already
        // thrown.
        vIds.append(SqlQuote::integer(sTrimmed));
    }
    return vIds.join(QLatin1Char(','));
}

QString SqlStartOfDay(const QString &sExpression)
{
    static const QRegularExpression forms = StartOfDayForms();
    if (!forms.match(sExpression).hasMatch())
        throw std::invalid_argument("the start-of-day expression is not one of the login's forms");
    return sExpression;
}

QString SqlYesterday(int nType)
{
    // Any type other than MSSQL gets the MySQL form.
    return nType == DATABASE_TYPE_MSSQL
               ? QStringLiteral("CONVERT(date, DATEADD(day, -1, GETDATE()))")
               : QStringLiteral("DATE(DATE_SUB(") + SqlDialect(SqlDialectRow::CurrentDate, nType) +
                     QStringLiteral(", INTERVAL 1 DAY))");
}
