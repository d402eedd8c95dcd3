/*
 * Runs selects, writes and stored procedure calls on a connection that CheckConnection has first
 * found usable or opened through Connect. Execute hands threaded writes to a statement thread,
 * passes other writes to ExecuteWrite and runs selects itself; the statement thread comes back
 * through ExecuteWrite with its own connection. A write or call that finds no connection, or loses
 * it while running, goes towards the journal, while one the server refuses is only logged. The
 * methods work inside guarded, each with the result to give when something throws.
 */
#include "core/db/dtmDataTalk.h"

#include "core/db/DatabaseReach.h"

#include "core/db/DatabaseTarget.h"
#include "core/util/Guard.h"
#include "core/log/Logger.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/DatabaseWaitLimit.h"
#include "core/db/ProcedureCallText.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/db/UnjournaledWrites.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/db/StoredProcedure.h"

namespace {

TdtmDataTalk dataTalkInstance;

// Takes the place of the SQL in the log when bLogAvoid is set; the same flag keeps a write out of
// the journal.
const QString sAvoided = QStringLiteral("<< Avoided >>");

void LogDataTalk(const QString &sMethod, int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("TdtmDataTalk.") + sMethod, LOG_TYPE_DATATALK, nLevel, sText);
}

// The guard's wording, for failures reported by the driver instead of thrown.
void LogFailure(const QString &sMethod, const QString &sMessage, const QString &sDuring)
{
    LogDataTalk(sMethod, LOG_LEVEL_ERROR, QStringLiteral("Error: ") + sMessage + QStringLiteral(" during ") + sDuring);
}

QString Quoted(const QString &sText)
{
    return QLatin1Char('"') + sText + QLatin1Char('"');
}

// A server's refusal names the user; the log gets the message without it.
QString WithoutCredentials(QString sMessage, const QString &sUser, const QString &sPassword)
{
    // The password goes first because it may contain the user name: with user "app" and password
    // "app123", the other order would leave "protected123" in the log. Empty texts are skipped, as
    // an empty search text matches at every position.
    if (!sPassword.isEmpty())
        sMessage.replace(sPassword, QStringLiteral("protected"));
    if (!sUser.isEmpty())
        sMessage.replace(sUser, QStringLiteral("protected"));
    return sMessage;
}

// For the log only: values are neither quoted nor escaped, so 5 and a null give "CALL name(5,
// Null);". The text that can be replayed comes from ProcedureCallText.
QString CallText(const StoredProcedure &stpDB)
{
    QStringList vValues;
    for (const QVariant &value : stpDB.Params())
        vValues.append(value.isNull() ? QStringLiteral("Null") : value.toString());
    return QStringLiteral("CALL ") + stpDB.Name() + QLatin1Char('(') + vValues.join(QStringLiteral(", ")) +
           QStringLiteral(");");
}

// A write its caller gives up when it fails stays out of the journal.
void Journal(const QString &sText)
{
    if (UnjournaledWrites::Active()) {
        LogDataTalk(QStringLiteral("Execute"), LOG_LEVEL_WARNING,
                    QStringLiteral("Not journaled: the action the statement records is given up."));
        return;
    }
    SaveSQLQuery(sText);
}

// The call with its values, so the journal replays it as it was asked for.
void JournalCall(const StoredProcedure &stpDB)
{
    // Connect may store the type on another thread at the same moment, hence the atomic access.
    // The dialect is the one of the latest Connect.
    Journal(ProcedureCallText(stpDB, std::atomic_ref(nDatabaseType).load()));
}

bool IsWrite(int nType)
{
    // Relies on the order of the constants: a new kind of write must lie between SQL_TYPE_INSERT
    // and SQL_TYPE_DELETE, or Execute will not treat it as one.
    return nType >= SQL_TYPE_INSERT && nType <= SQL_TYPE_DELETE;
}

} // namespace

// The shared instance; the statement threads make one of their own for each statement.
TdtmDataTalk *dtmDataTalk = &dataTalkInstance;

// Answers 0 when the connection is open, -1 when the server refused the login, -2 when opening
// failed without an error from the driver, and -99 for other errors and exceptions.
// CheckConnection depends on -1 to stop its attempts.
int TdtmDataTalk::Connect(DatabaseConnection &conDB, const QString &sDatabaseType, const QString &sServer,
                          const QString &sDatabaseName, const QString &sUser, const QString &sPassword, int nPort)
{
    const QString sMethod = QStringLiteral("Connect");
    return guarded<int>(QStringLiteral("TdtmDataTalk.Connect"), LOG_TYPE_DATATALK,
                        QStringLiteral("Connection to Database."), -99, [&] {
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
            QStringLiteral("Trying to Connect to Database using parameters: <<LoginPrompt::False; DatabaseType::") +
                sDatabaseType + QStringLiteral("; Server::") + sServer + QStringLiteral("; Database::") +
                sDatabaseName + QStringLiteral("; User_Name::protected; Password::protected; Port::") +
                QString::number(nPort) + QStringLiteral(">>"));
        // Stored before the attempt, so a call journaled because this attempt fails is already
        // written in the right dialect.
        std::atomic_ref(nDatabaseType).store(DatabaseTarget::IsSqlServer(sDatabaseType) ? 1 : 0);
        const DatabaseSettings settings =
            DatabaseTarget::Make(sDatabaseType, sServer, sDatabaseName, sUser, sPassword, nPort);
        if (conDB.Open(settings)) {
            LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Success to Connect to Database."));
            return 0;
        }
        const DatabaseError &error = conDB.LastError();
        if (!error.bFailed) {
            LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error Connecting to Database."));
            return -2;
        }
        LogFailure(sMethod, WithoutCredentials(error.sText, sUser, sPassword),
                   QStringLiteral("Connection to Database."));
        return error.bLoginRefused ? -1 : -99;
    });
}

// True means conDB is open on the settings of tTargetDB. With no attempts allowed, only a
// connection that is already open can give true. A failed attempt is followed by a wait on the
// calling thread, so the caller may be held for several intervals.
bool TdtmDataTalk::CheckConnection(DatabaseConnection &conDB, int nNumberOfAttempts, TTargetDatabase tTargetDB)
{
    const QString sMethod = QStringLiteral("CheckConnection");
    return guarded<bool>(QStringLiteral("TdtmDataTalk.CheckConnection"), LOG_TYPE_DATATALK,
                         QStringLiteral("Check Database Connection;"), false, [&] {
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Check Database Connection."));
        const DatabaseSettings target = DatabaseTarget::Of(tTargetDB);
        // A connection left open on the other target does not count (a write must never land on the
        // replica), nor one opened with other settings (a changed account must be checked by the
        // server), nor one the server has hung up; none of this costs a round trip.
        if (conDB.IsOpen()) {
            // The hang-up test only sees a connection the server has closed; a statement can still
            // lose its connection after this, which is why the callers look at bConnectionLost as
            // well.
            if (conDB.Settings() == target && !conDB.PeerHungUp()) {
                LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Database is already Connected."));
                return true;
            }
            conDB.Close();
        }
        for (int nStep = 1; nStep <= nNumberOfAttempts; ++nStep) {
            const QString sStep = QString::number(nStep);
            LogDataTalk(sMethod, LOG_LEVEL_NOTICE,
                QStringLiteral("Database is not Connected, calling Connect process (Step ") + sStep +
                    QStringLiteral(")."));
            // Host and port come from the target, which tells master from replica; database name
            // and account are the same settings for both.
            const int nResult = Connect(conDB, MyConfigInfo.sDatabaseType, target.sHost, MyConfigInfo.sDatabaseName,
                                        MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass, target.nPort);
            if (nResult == 0) {
                DatabaseReach::Answered();
                LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
                    QStringLiteral("Success during Database Re-Connection process (Step ") + sStep +
                        QStringLiteral(")."));
                return true;
            }
            // A refused login is counted as missed too, as this comes before the result is looked
            // at.
            DatabaseReach::Missed();
            LogDataTalk(sMethod, LOG_LEVEL_WARNING,
                QStringLiteral("Error during Database Re-Connection process (Step ") + sStep + QStringLiteral(")."));
            if (nResult == -1)
                return false; // a refused user is never tried again
            // Closing down, or no more time to wait here: the write goes to the journal now.
            if (!DatabaseWaitLimit::WaitBeforeNextAttempt(MyConfigInfo.nDatabaseRecInterval))
                return false;
        }
        return false;
    });
}

// False has two meanings: without a connection the call has been passed on for journaling, after a
// failed prepare it has only been logged. A caller that goes on to SPExec after the first may
// journal the same call twice.
bool TdtmDataTalk::SPPrepare(DatabaseConnection &conDB, StoredProcedure &stpDB)
{
    const QString sMethod = QStringLiteral("SPPrepare");
    const QString sDuring = QStringLiteral("Procedure Prepare. SP: ") + Quoted(stpDB.Name());
    return guarded<bool>(QStringLiteral("TdtmDataTalk.SPPrepare"), LOG_TYPE_DATATALK, sDuring, false, [&] {
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Prepare Stored Procedure into Database."));
        if (!CheckConnection(conDB, nDatabaseConnectAttempts, TARGET_DATABASE_MASTER)) {
            LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
            // The call is written with the values its parameters hold now, so they must be set
            // before preparing.
            JournalCall(stpDB);
            return false;
        }
        stpDB.Attach(conDB);
        if (stpDB.Prepare())
            return true;
        LogFailure(sMethod, stpDB.LastError().sText, sDuring);
        return false;
    });
}

// Checks the connection again even after SPPrepare, as it may have been lost in between. A call
// the server refuses is logged and not journaled; one cut off by a lost connection is journaled
// although it may have run.
bool TdtmDataTalk::SPExec(DatabaseConnection &conDB, StoredProcedure &StpDB)
{
    const QString sMethod = QStringLiteral("SPExec");
    const QString sDuring = QStringLiteral("Procedure Execution. SP: ") + Quoted(StpDB.Name());
    return guarded<bool>(QStringLiteral("TdtmDataTalk.SPExec"), LOG_TYPE_DATATALK, sDuring, false, [&] {
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Call SQL Stored Procedure into Database."));
        StpDB.Attach(conDB);
        if (!CheckConnection(conDB, nDatabaseConnectAttempts, TARGET_DATABASE_MASTER)) {
            LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
            JournalCall(StpDB);
            return false;
        }
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
            QStringLiteral("Before (Call SP) Procedure Execution. SP: ") + Quoted(CallText(StpDB)));
        if (!StpDB.Exec()) {
            LogFailure(sMethod, StpDB.LastError().sText, sDuring);
            if (StpDB.LastError().bConnectionLost) {
                LogDataTalk(sMethod, LOG_LEVEL_WARNING,
                    QStringLiteral("The connection was lost during the call, which may have run: it goes to the "
                                   "journal."));
                // Closed so that the next CheckConnection opens a new connection and does not take
                // this one for a usable one.
                conDB.Close();
                JournalCall(StpDB);
            }
            return false;
        }
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
            QStringLiteral("After (Call SP) Procedure Execution. (ParamCount: ") +
                QString::number(StpDB.Params().size()) + QLatin1Char(')'));
        return true;
    });
}

// A threaded write answers true as soon as it is handed over, whatever becomes of it later. For
// the other paths the answer comes after the work is done.
bool TdtmDataTalk::Execute(DatabaseConnection &conDB, DatabaseQuery &qryDB, int nType, bool bThreaded,
                           TTargetDatabase tTargetDB, bool bLogAvoid)
{
    const QString sMethod = QStringLiteral("Execute");
    const QString sShown = bLogAvoid ? sAvoided : qryDB.SQL();
    const QString sDuring = QStringLiteral("Query Execution. SQL: ") + Quoted(sShown);
    return guarded<bool>(QStringLiteral("TdtmDataTalk.Execute"), LOG_TYPE_DATATALK, sDuring, false, [&] {
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Open/Execute SQL Query into Database."));
        qryDB.Attach(conDB);
        // Only a select may go to the target the caller names; other types are sent to the master
        // whatever was asked.
        const TTargetDatabase tTarget = nType == SQL_TYPE_SELECT ? tTargetDB : TARGET_DATABASE_MASTER;

        // The thread connects on its own; the caller (often the user-interface
        // thread) must not sit through the connection attempts first.
        if (IsWrite(nType) && bThreaded) {
            LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
                QStringLiteral("Run this (Insert/Update/Delete) Query on a Thread. SQL: ") + Quoted(sShown));
            // Only the text and its settings go over. The thread works with a connection and a
            // query of its own, so conDB and qryDB stay with the caller.
            TRunQuerySQLThread::Start(qryDB.SQL(), nType, tTarget, bLogAvoid);
            LogDataTalk(sMethod, LOG_LEVEL_INTENSIVE, QStringLiteral("After Query Thread creation."));
            return true;
        }

        // False covers both a refused write and one that found the database away; a caller that
        // must tell them apart needs ExecuteWrite itself.
        if (IsWrite(nType))
            return ExecuteWrite(conDB, qryDB, bLogAvoid) == WriteOutcome::Written;

        if (!CheckConnection(conDB, nDatabaseConnectAttempts, tTarget)) {
            LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
            return false;
        }

        if (nType == SQL_TYPE_SELECT) {
            LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("Before (Select) Query Execution. SQL: ") + Quoted(sShown));
            bool bOpened = qryDB.Open();
            // A kept connection may have been lost since its last statement: a read
            // is safe to send again, on a connection opened with the usual attempts.
            if (!bOpened && qryDB.LastError().bConnectionLost) {
                LogDataTalk(sMethod, LOG_LEVEL_NOTICE,
                    QStringLiteral("Connection lost (") + qryDB.LastError().sText +
                        QStringLiteral("), sending the Select again."));
                conDB.Close();
                if (!CheckConnection(conDB, nDatabaseConnectAttempts, tTarget)) {
                    LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
                    return false;
                }
                // The select is sent again once only: a second loss ends as a failure below.
                bOpened = qryDB.Open();
            }
            if (!bOpened) {
                LogFailure(sMethod, qryDB.LastError().sText, sDuring);
                return false;
            }
            LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
                QStringLiteral("After (Select) Query Execution. (RecordCount: ") + QString::number(qryDB.RecordCount()) +
                    QLatin1Char(')'));
        }
        // Reached after a good select, and also by a type that is neither select nor write, for
        // which the connection check was all there was to do.
        return true;
    });
}

// Written means the server accepted the statement, Refused that it rejected it or that something
// threw, and DatabaseAway that there was no connection or that it broke. Only the last leads to
// the journal. Runs on the caller's thread or on a statement thread, and connects to the master in
// both cases.
WriteOutcome TdtmDataTalk::ExecuteWrite(DatabaseConnection &conDB, DatabaseQuery &qryDB, bool bLogAvoid)
{
    // These lines appear in the log under Execute, not under this method's own name.
    const QString sMethod = QStringLiteral("Execute");
    const QString sShown = bLogAvoid ? sAvoided : qryDB.SQL();
    const QString sDuring = QStringLiteral("Query Execution. SQL: ") + Quoted(sShown);
    return guarded<WriteOutcome>(QStringLiteral("TdtmDataTalk.Execute"), LOG_TYPE_DATATALK, sDuring,
                                 WriteOutcome::Refused, [&] {
        qryDB.Attach(conDB);
        // Shared by both ways of losing the database. The outcome is DatabaseAway even when
        // bLogAvoid or an active UnjournaledWrites keeps the statement out of the journal, so it
        // does not prove that a replay will bring the row.
        const auto journal = [&] {
            if (!bLogAvoid)
                Journal(qryDB.SQL());
            return WriteOutcome::DatabaseAway;
        };
        if (!CheckConnection(conDB, nDatabaseConnectAttempts, TARGET_DATABASE_MASTER)) {
            LogDataTalk(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
            return journal();
        }
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE,
            QStringLiteral("Before (Insert/Update/Delete) Query Execution. SQL: ") + Quoted(sShown));
        if (!qryDB.ExecSQL()) {
            LogFailure(sMethod, qryDB.LastError().sText, sDuring);
            // A refusal ends here with the connection left open, as the server did answer and the
            // next statement can use it.
            if (!qryDB.LastError().bConnectionLost)
                return WriteOutcome::Refused;
            // The server may or may not have run it: a row twice in the journal's
            // replay is better than a row lost.
            LogDataTalk(sMethod, LOG_LEVEL_WARNING,
                QStringLiteral("The connection was lost during the statement, which may have been written: "
                               "it goes to the journal."));
            // A statement thread keeps conDB for its next write; closed here, it is opened anew by
            // the check that comes before that write.
            conDB.Close();
            return journal();
        }
        LogDataTalk(sMethod, LOG_LEVEL_VERBOSE, QStringLiteral("After (Insert/Update/Delete) Query Execution."));
        return WriteOutcome::Written;
    });
}
