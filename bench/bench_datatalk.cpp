// Statements per second against the development database (KYT_DB_PORT, default
// 53306): 1,000 inserts and 1,000 selects through TdtmDataTalk::Execute on one
// caller connection, 1,000 background writes handed over at once and 1,000 one
// at a time (each waited for before the next), and the bare round trip of a
// plain QSqlQuery on one open connection for comparison. Logging runs at
// level 3, as in the field.

#include "BareConnection.h"
#include "BenchSession.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/QuerySQLErrorFile.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>

namespace {

// Runs its three stages one after another, each timing loops of nStatements and printing a rate
// from the elapsed time. The stages share one random marker and add their own suffix, so the last
// stage can count just its own rows in the table. main prepares the session, the slave settings
// and the error journal before the first statement. Background has to stay last, because it stops
// the journal in order to read its file.
constexpr int nStatements = 1000;

QString InsertText(const QString &sMarker, int n)
{
    // The marker goes between the quotes as it is, so it must hold no quote; main builds it from a
    // fixed word and hex digits.
    return QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('") + sMarker +
           QStringLiteral("', 'row ") + QString::number(n) + QStringLiteral("')");
}

// One statement on the master through Execute, handed to a background writer when bThreaded.
void ExecuteOnMaster(DatabaseConnection &con, const QString &sSQL, int nType, bool bThreaded)
{
    // Each call builds a new query object, so that cost is part of the Execute figures, while Bare
    // reuses one QSqlQuery.
    DatabaseQuery query;
    query.SetSQL(sSQL);
    dtmDataTalk->Execute(con, query, nType, bThreaded, TARGET_DATABASE_MASTER, false);
}

void Report(const char *sTitle, qint64 nNanoseconds)
{
    // The time must cover exactly nStatements: 2,000,000,000 ns is 2 s, which prints 500
    // statements/s and 2.000 ms each.
    const double dSeconds = static_cast<double>(nNanoseconds) / 1e9;
    std::printf("%-52s %8.0f statements/s  (%.3f ms each)\n", sTitle, nStatements / dSeconds,
                dSeconds * 1000 / nStatements);
}

void Bare(const QString &sMarker)
{
    BareConnection bare;
    // Without a connection the two bare lines are missing from the output and main goes on with
    // the other stages.
    if (!bare.Open())
        return;
    QSqlQuery query(bare.Database());
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < nStatements; ++n)
        query.exec(InsertText(sMarker + QStringLiteral("-bare"), n));
    Report("bare QSqlQuery insert, one open connection", timer.nsecsElapsed());
    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        query.exec(QStringLiteral("SELECT 1"));
        query.next();
    }
    Report("bare QSqlQuery select, one open connection", timer.nsecsElapsed());
}

void ThroughExecute(const QString &sMarker)
{
    DatabaseConnection con;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < nStatements; ++n)
        ExecuteOnMaster(con, InsertText(sMarker + QStringLiteral("-exec"), n), SQL_TYPE_INSERT, false);
    Report("Execute insert, caller's connection", timer.nsecsElapsed());
    timer.start();
    for (int n = 0; n < nStatements; ++n)
        ExecuteOnMaster(con, QStringLiteral("SELECT 1"), SQL_TYPE_SELECT, false);
    Report("Execute select, caller's connection", timer.nsecsElapsed());
}

void Background(const QString &sMarker)
{
    DatabaseConnection con;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < nStatements; ++n)
        ExecuteOnMaster(con, InsertText(sMarker + QStringLiteral("-thread"), n), SQL_TYPE_INSERT, true);
    // Read before the wait, so it holds the caller's share alone. nDone runs from the same start
    // and includes it: 50 ms of handing over and 400 ms of waiting print as 0.050 and 0.450 ms
    // each.
    const qint64 nHandedOver = timer.nsecsElapsed();
    TRunQuerySQLThread::WaitForAll(600000);
    const qint64 nDone = timer.nsecsElapsed();
    // No event loop runs here, so events posted to this thread are delivered by hand, after nDone
    // is taken so they stay out of the figure.
    QCoreApplication::processEvents();
    Report("background write, caller's cost of handing over", nHandedOver);
    Report("background write, until every statement ended", nDone);

    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        // Row numbers go on from 1000 to 1999, keeping the notes apart from the first batch under
        // the same marker.
        ExecuteOnMaster(con, InsertText(sMarker + QStringLiteral("-thread"), nStatements + n), SQL_TYPE_INSERT, true);
        TRunQuerySQLThread::WaitForAll(60000);
    }
    Report("background write, one at a time until it ended", timer.nsecsElapsed());
    QCoreApplication::processEvents();

    DatabaseQuery count;
    // Covers both batches, so 2,000 means that every background write arrived.
    count.SetSQL(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_datatalk WHERE marker = '") + sMarker +
                 QStringLiteral("-thread'"));
    dtmDataTalk->Execute(con, count, SQL_TYPE_SELECT, false, TARGET_DATABASE_MASTER, false);
    count.Rows().next();
    StopQuerySQLErrorJournal();
    QFile journal(QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()));
    // A file that cannot be opened counts as 0; otherwise every newline counts, whichever stage
    // caused the entry.
    const qint64 nJournaled = journal.open(QIODevice::ReadOnly) ? journal.readAll().count('\n') : 0;
    std::printf("background writes in the database: %d, journaled: %lld\n", count.Rows().value(0).toInt(),
                static_cast<long long>(nJournaled));
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    MyConfigInfo.nDatabaseRecInterval = 100;
    // The slave settings repeat the default server, though every statement here asks for the
    // master.
    MyLoginConf.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
    MyLoginConf.nSlaveDBPort = MyConfigInfo.nDatabasePort;
    StartQuerySQLErrorJournal();

    // Twelve random hex digits give each run its own marker, so rows left by earlier runs, which
    // nothing here deletes, are not counted.
    const QString sMarker = QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    Bare(sMarker);
    ThroughExecute(sMarker);
    Background(sMarker);
    return 0;
}
