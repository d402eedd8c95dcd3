// Statements per second against the development database (KYT_DB_PORT, default
// 53306): 1,000 inserts and 1,000 selects through TdtmDataTalk::Execute on one
// caller connection, 1,000 background writes handed over at once and 1,000 one
// at a time (each waited for before the next), and the bare round trip of a
// plain QSqlQuery on one open connection for comparison. Logging runs at
// level 3, as in the field.

#include "core/Logger.h"
#include "core/QuerySQLErrorJournal.h"
#include "core/QuerySQLErrorFile.h"
#include "core/RunQuerySQLThread.h"
#include "core/Validate.h"
#include "core/Variables.h"
#include "core/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/ui/Notifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>

namespace {

constexpr int nStatements = 1000;

class SilentNotifier : public Notifier
{
public:
    int ShowMessage(MessageKind, const QString &, const QString &) override { return ButtonOk; }
    void ShowTrayMessage(TrayKind, const QString &, const QString &, int) override {}
};

QString InsertText(const QString &sMarker, int n)
{
    return QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('") + sMarker +
           QStringLiteral("', 'row ") + QString::number(n) + QStringLiteral("')");
}

void Report(const char *sTitle, qint64 nNanoseconds)
{
    const double dSeconds = static_cast<double>(nNanoseconds) / 1e9;
    std::printf("%-52s %8.0f statements/s  (%.3f ms each)\n", sTitle, nStatements / dSeconds,
                dSeconds * 1000 / nStatements);
}

void Bare(const QString &sMarker)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bare"));
        db.setHostName(MyConfigInfo.sDatabaseIPDefault);
        db.setPort(MyConfigInfo.nDatabasePort);
        db.setDatabaseName(MyConfigInfo.sDatabaseName);
        db.setUserName(MyConfigInfo.sDatabaseUser);
        db.setPassword(MyConfigInfo.sDatabasePass);
        if (!db.open()) {
            std::printf("bare connection failed\n");
            return;
        }
        QSqlQuery query(db);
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
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
}

void ThroughExecute(const QString &sMarker)
{
    DatabaseConnection con;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        DatabaseQuery query;
        query.SetSQL(InsertText(sMarker + QStringLiteral("-exec"), n));
        dtmDataTalk->Execute(con, query, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER, false);
    }
    Report("Execute insert, caller's connection", timer.nsecsElapsed());
    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        DatabaseQuery query;
        query.SetSQL(QStringLiteral("SELECT 1"));
        dtmDataTalk->Execute(con, query, SQL_TYPE_SELECT, false, TARGET_DATABASE_MASTER, false);
    }
    Report("Execute select, caller's connection", timer.nsecsElapsed());
}

void Background(const QString &sMarker)
{
    DatabaseConnection con;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        DatabaseQuery query;
        query.SetSQL(InsertText(sMarker + QStringLiteral("-thread"), n));
        dtmDataTalk->Execute(con, query, SQL_TYPE_INSERT, true, TARGET_DATABASE_MASTER, false);
    }
    const qint64 nHandedOver = timer.nsecsElapsed();
    TRunQuerySQLThread::WaitForAll(600000);
    const qint64 nDone = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    Report("background write, caller's cost of handing over", nHandedOver);
    Report("background write, until every statement ended", nDone);

    timer.start();
    for (int n = 0; n < nStatements; ++n) {
        DatabaseQuery query;
        query.SetSQL(InsertText(sMarker + QStringLiteral("-thread"), nStatements + n));
        dtmDataTalk->Execute(con, query, SQL_TYPE_INSERT, true, TARGET_DATABASE_MASTER, false);
        TRunQuerySQLThread::WaitForAll(60000);
    }
    Report("background write, one at a time until it ended", timer.nsecsElapsed());
    QCoreApplication::processEvents();

    DatabaseQuery count;
    count.SetSQL(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_datatalk WHERE marker = '") + sMarker +
                 QStringLiteral("-thread'"));
    dtmDataTalk->Execute(con, count, SQL_TYPE_SELECT, false, TARGET_DATABASE_MASTER, false);
    count.Rows().next();
    StopQuerySQLErrorJournal();
    QFile journal(QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()));
    const qint64 nJournaled = journal.open(QIODevice::ReadOnly) ? journal.readAll().count('\n') : 0;
    std::printf("background writes in the database: %d, journaled: %lld\n", count.Rows().value(0).toInt(),
                static_cast<long long>(nJournaled));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir program;
    MyAppInfo.sAppFilePath = program.path() + QLatin1Char('/');
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_VERBOSE;
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
    MyConfigInfo.nDatabasePort = nPort > 0 ? nPort : 53306;
    MyConfigInfo.nDatabaseRecInterval = 100;
    MyLoginConf.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
    MyLoginConf.nSlaveDBPort = MyConfigInfo.nDatabasePort;
    SilentNotifier notifier;
    Notifier::Install(&notifier);
    StartLoggers();
    StartQuerySQLErrorJournal();

    const QString sMarker = QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    Bare(sMarker);
    ThroughExecute(sMarker);
    Background(sMarker);

    StopLoggers();
    Notifier::Install(nullptr);
    return 0;
}
