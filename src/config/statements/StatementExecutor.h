#pragma once

#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/records/Enumerations.h"

#include <QString>
#include <QStringList>

#include <functional>

// One run of a statement: the executor's name (the log sender after
// "THelperSQL."), its builder, its database and the values of the text that
// must not reach a log (the text is then logged with them protected).
struct StatementRun {
    QString sRoutine;
    std::function<QString()> build;
    TTargetDatabase tTarget = TARGET_DATABASE_MASTER;
    QStringList vSecrets = {};
    // A query thread's read: its failure and "Error, Zero Fields Found." (a
    // notice there) go under the thread's sender; empty, the executor's read.
    QString sThreadSender = {};
};

// The shared read executors. Each builds the text, runs it on a connection
// and query of its own (freed on every path) and copies the rows into its
// target. Codes: 0 copied, -1 empty text, -2 failed or no connection,
// -3 no rows, -99 exception.
int ReadList(const StatementRun &run, const ListTarget &target);
int ReadRecord(const StatementRun &run, const RecordTarget &target);

// How a write names itself in its log lines.
enum class WriteWording { Insert, Update };

// The shared write executor: runs the text as an insert, update or delete on
// the master, on a statement thread when asked; a write that finds no
// connection is journaled by the data module. With bGetLastInsertID the id of
// the new row is read on the same connection into sResultLastInsertID (-3
// when that read gives no row). Codes 0, -1, -2, -3, -99.
int WriteStatement(const StatementRun &run, int nSQLType, bool bThreaded, WriteWording tWording,
                   bool bGetLastInsertID = false, QString *psResultLastInsertID = nullptr);

namespace THelperSQL {

// The text of the new-id read.
QString SetSQLGetLastInsertID();

// True when the master database answers within the attempts.
bool DatabaseCheckConnection(int nNumberOfAttempts);

} // namespace THelperSQL
