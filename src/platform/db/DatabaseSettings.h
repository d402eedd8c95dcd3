#pragma once

#include <QString>

enum class DatabaseDriver { MySQL, SqlServer };

// Everything needed to open one connection. The time-outs bound how long a
// dead or silent server can hold the calling thread.
struct DatabaseSettings {
    DatabaseDriver driver = DatabaseDriver::MySQL;
    QString sHost;
    int nPort = 3306;
    QString sDatabase;
    QString sUser;
    QString sPassword;
    int nConnectTimeoutSeconds = 5;
    int nReadTimeoutSeconds = 60;
    int nWriteTimeoutSeconds = 60;
    // The ODBC driver that reaches Microsoft SQL Server.
    QString sOdbcDriver = QStringLiteral("ODBC Driver 18 for SQL Server");

    bool operator==(const DatabaseSettings &) const = default;
};
