/*
 * Turns values into SQL literals, escaping texts character by character and passing integers
 * through a real number.
 */
#include "core/util/sql/SqlQuote.h"

#include "core/util/sql/SqlDialect.h"
#include "core/records/Variables.h"

#include <stdexcept>

void SqlQuote::appendEscaped(QString &sOut, QChar ch, int nType)
{
    // Doubled for both database types, hence handled before they part: O'Neil becomes 'O''Neil'.
    if (ch == QLatin1Char('\'')) {
        sOut += QLatin1String("''");
        return;
    }
    // A backslash is an ordinary character in a SQL Server literal, so escaping it would change
    // the stored text.
    if (nType == DATABASE_TYPE_MSSQL) {
        sOut += ch;
        return;
    }
    switch (ch.unicode()) {
    case u'\\': sOut += QLatin1String("\\\\"); break;
    case u'"': sOut += QLatin1String("\\\""); break;
    case u'\0': sOut += QLatin1String("\\0"); break;
    case u'\r': sOut += QLatin1String("\\r"); break;
    case u'\n': sOut += QLatin1String("\\n"); break;
    case u'\x1A': sOut += QLatin1String("\\Z"); break;
    default: sOut += ch; break;
    }
}

QString SqlQuote::text(const QString &sValue)
{
    return text(sValue, nDatabaseType);
}

QString SqlQuote::text(const QString &sValue, int nType)
{
    QString sOut;
    // Room for the two quotes and some escapes, 92 for 80 characters; a longer result still grows.
    sOut.reserve(sValue.size() + sValue.size() / 8 + 2);
    sOut += QLatin1Char('\'');
    for (const QChar ch : sValue)
        appendEscaped(sOut, ch, nType);
    sOut += QLatin1Char('\'');
    return sOut;
}

QString SqlQuote::integer(qint64 nValue)
{
    return QString::number(nValue);
}

QString SqlQuote::integer(const QString &sValue)
{
    bool bOk = false;
    const qint64 nValue = sValue.trimmed().toLongLong(&bOk, 10);
    // The conversion stops at a NUL: "2<NUL>' or 1=1" would read as 2.
    if (!bOk || sValue.contains(QChar(0)))
        throw std::invalid_argument("value is not an integer");
    // Written from the number, never from the input: " 007 " gives "7".
    return QString::number(nValue);
}
