#pragma once

#include <QString>

// What the server or the driver said about the last failed operation.
struct DatabaseError {
    bool bFailed = false;
    // The server's own error number (MySQL errno, SQL Server native error); 0 when none.
    int nServerCode = 0;
    // The server refused the user name or password.
    bool bLoginRefused = false;
    // The session is gone (closed, killed or cut off by the server or the network).
    bool bConnectionLost = false;
    QString sText;
};
