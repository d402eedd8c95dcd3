#pragma once

#include "core/Enumerations.h"

#include <QString>
#include <QThread>

// A background write: runs one statement on its own connection, with the
// connection attempts (and the journal when they fail) of a direct write, and
// frees itself when done.
class TRunQuerySQLThread : public QThread
{
public:
    TRunQuerySQLThread(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid);

    // Creates the thread, hands it to the user-interface thread for freeing and starts it at the lowest priority.
    static void Start(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid);

    // Waits until every statement thread has finished its statement; false when time ran out.
    // The close-down calls it before the journal stops, so no statement is left unwritten.
    static bool WaitForAll(int nMilliseconds);

    QString sSQLQuery;
    int nSQLType;
    TTargetDatabase tSQLTargetDB;
    bool bSQLLogAvoid;

protected:
    void run() override;
};
