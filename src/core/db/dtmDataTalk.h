#pragma once

#include "core/records/Enumerations.h"

#include <QString>

class DatabaseConnection;
class DatabaseQuery;
class StoredProcedure;

// Statement kinds of Execute: 1 to 3 writes (insert, update, delete), 4 select.
inline constexpr int SQL_TYPE_INSERT = 1;
inline constexpr int SQL_TYPE_UPDATE = 2;
inline constexpr int SQL_TYPE_DELETE = 3;
inline constexpr int SQL_TYPE_SELECT = 4;

// Connection attempts before a statement gives up (and a write is journaled).
inline constexpr int nDatabaseConnectAttempts = 12;

// How a write ended. A write that found no connection, or lost it during the
// statement, is in the journal (unless its text is kept out of the logs).
enum class WriteOutcome { Written, Refused, DatabaseAway };

// The data module: connects the caller's connection to the master or the read
// replica and runs the caller's statements on it. It owns no connection and
// keeps no state, so every thread may call it at once.
class TdtmDataTalk
{
public:
    // 0 connected, -1 the server refused the user, -2 not connected, -99 any other failure.
    int Connect(DatabaseConnection &conDB, const QString &sDatabaseType, const QString &sServer,
                const QString &sDatabaseName, const QString &sUser, const QString &sPassword, int nPort);

    // True when conDB is connected to the target on return.
    bool CheckConnection(DatabaseConnection &conDB, int nNumberOfAttempts, TTargetDatabase tTargetDB);

    bool SPPrepare(DatabaseConnection &conDB, StoredProcedure &stpDB);
    bool SPExec(DatabaseConnection &conDB, StoredProcedure &StpDB);

    // Runs the query's SQL text; writes always go to the master. A threaded
    // write runs on a TRunQuerySQLThread with its own connection. bLogAvoid
    // keeps the text out of every log line and out of the journal.
    bool Execute(DatabaseConnection &conDB, DatabaseQuery &qryDB, int nType, bool bThreaded,
                 TTargetDatabase tTargetDB, bool bLogAvoid);

    // Runs a write on the master here and now.
    WriteOutcome ExecuteWrite(DatabaseConnection &conDB, DatabaseQuery &qryDB, bool bLogAvoid);
};

// The one data module, created with the windows at start-up.
extern TdtmDataTalk *dtmDataTalk;
