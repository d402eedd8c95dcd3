#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseSettings.h"

class QSqlError;

// Reads the server's error number out of a driver error and tells a refused
// login apart from every other failure.
class ServerError
{
public:
    static DatabaseError From(const QSqlError &error, DatabaseDriver driver);
    static bool IsLoginRefused(int nServerCode, DatabaseDriver driver);
    static bool IsConnectionLost(int nServerCode, DatabaseDriver driver);
};
