#pragma once

#include "core/db/dtmDataTalk.h"
#include "core/records/Enumerations.h"

#include <QString>
#include <QThread>

class DatabaseConnection;

// A background statement thread: runs the write statements the pool hands
// it, each with the connection attempts (and the journal when they fail) of a
// direct write, on a connection of its own that it keeps open between them.
class TRunQuerySQLThread : public QThread
{
public:
    // Hands the statement to a free statement thread, starting one when needed.
    static void Start(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid);

    // Waits until every statement handed over has finished; false when time ran out.
    // The close-down calls it before the journal stops, so no statement is left unwritten.
    static bool WaitForAll(int nMilliseconds);

    // Ends the statement threads once they have finished what waits, closing
    // their connections; false when time ran out. Runs by itself when the
    // application object goes, and the threads also end when the program stops running.
    static bool CloseAll(int nMilliseconds);

    // The statement it runs now.
    QString sSQLQuery;
    int nSQLType = 0;
    TTargetDatabase tSQLTargetDB = TARGET_DATABASE_MASTER;
    bool bSQLLogAvoid = false;

protected:
    void run() override;

private:
    WriteOutcome RunStatement(DatabaseConnection &conDB);
    // For a write the pool knows cannot reach the database now.
    WriteOutcome Journal();
};
