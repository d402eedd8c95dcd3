#include "platform/db/ServerError.h"

#include <QRegularExpression>
#include <QSqlError>

DatabaseError ServerError::From(const QSqlError &error, DatabaseDriver driver)
{
    DatabaseError result;
    result.bFailed = true;
    result.sText = error.text();
    // The native code is the number alone for MySQL; ODBC may list several
    // diagnostic records, the first one names the failure.
    static const QRegularExpression firstNumber(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = firstNumber.match(error.nativeErrorCode());
    if (match.hasMatch())
        result.nServerCode = match.captured().toInt();
    result.bLoginRefused = IsLoginRefused(result.nServerCode, driver);
    result.bConnectionLost = IsConnectionLost(result.nServerCode, driver);
    return result;
}

bool ServerError::IsLoginRefused(int nServerCode, DatabaseDriver driver)
{
    if (driver == DatabaseDriver::SqlServer)
        return nServerCode == 18456; // login failed for user
    // Access denied: to the server (1045), to the database (1044), without a password (1698).
    return nServerCode == 1045 || nServerCode == 1044 || nServerCode == 1698;
}

bool ServerError::IsConnectionLost(int nServerCode, DatabaseDriver driver)
{
    if (driver == DatabaseDriver::SqlServer)
        return nServerCode == 10054 || nServerCode == 233; // connection reset, no process at the other end
    // Server gone away (2006), lost during the query (2013), lost at reading the
    // result (2055), the session killed (1927), idle too long (4031).
    return nServerCode == 2006 || nServerCode == 2013 || nServerCode == 2055 || nServerCode == 1927 ||
           nServerCode == 4031;
}
