/*
 * Gives each test a program folder, a global configuration aimed at the process's leased database
 * copy and a running journal, and takes them down afterwards. SetUp fills the configuration before
 * it opens the log rings and starts the journal; TearDown stops background work before it runs the
 * cleanups. Exec and QueryValue open a connection of their own at each call, so session state such
 * as temporary tables or an open transaction does not carry over from one call to the next.
 */
#include "DevDatabaseFixture.h"
#include "DatabaseCopy.h"

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/db/QuerySQLErrorFile.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

namespace {

DatabaseSettings DevelopmentDatabase(quint16 nPort)
{
    DatabaseSettings settings;
    const TConfigInfo defaults;
    settings.sHost = QStringLiteral("127.0.0.1");
    settings.nPort = nPort;
    settings.sDatabase = DevDatabaseFixture::DatabaseName();
    settings.sUser = defaults.sDatabaseUser;
    settings.sPassword = defaults.sDatabasePass;
    return settings;
}

} // namespace

void DevDatabaseFixture::SetUp()
{
    folder = std::make_unique<ScratchProgramFolder>();
    notifier = std::make_unique<RecordingNotifier>();
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    MyConfigInfo.nDatabasePort = DatabasePort();
    QString sWhyNoDatabase;
    MyConfigInfo.sDatabaseName = DatabaseCopy::Leased(DatabasePort(), sWhyNoDatabase);
    // Without a copy the assertion leaves SetUp here and the test body is skipped, but TearDown
    // still runs.
    ASSERT_FALSE(MyConfigInfo.sDatabaseName.isEmpty()) << sWhyNoDatabase.toStdString();
    MyConfigInfo.nDatabaseRecInterval = 20;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    MyLoginConf = TLoginConf{};
    nDatabaseType = 0;
    OpenLogRings();
    ASSERT_TRUE(StartQuerySQLErrorJournal());
}

void DevDatabaseFixture::TearDown()
{
    StopBackgroundWork();
    // The exchange empties the list before the first statement runs, and EXPECT rather than ASSERT
    // lets the remaining cleanups run after one fails.
    for (const QString &sCleanup : std::exchange(cleanups, {}))
        EXPECT_TRUE(Exec(sCleanup)) << sCleanup.toStdString();
    QCoreApplication::processEvents();
    notifier.reset();
    folder.reset();
}

quint16 DevDatabaseFixture::DatabasePort()
{
    const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
    // An unset or non-numeric variable reads as 0 and so falls back to 53306, as a negative one
    // does.
    return static_cast<quint16>(nPort > 0 ? nPort : 53306);
}

DatabaseSettings DevDatabaseFixture::Settings()
{
    return DevelopmentDatabase(DatabasePort());
}

QString DevDatabaseFixture::DatabaseName()
{
    QString sWhyNot;
    return DatabaseCopy::Leased(DatabasePort(), sWhyNot);
}

quint16 DevDatabaseFixture::ClosedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port; the probe stops listening when it is destroyed on
    // return.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QStringList DevDatabaseFixture::LogLines()
{
    std::vector<QString> lines;
    // Taking the lines empties the ring, so they are added to captured and a later call still
    // answers the earlier ones.
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
    for (QString &line : lines)
        captured.append(std::move(line));
    return captured;
}

QStringList DevDatabaseFixture::LogLinesWith(const QString &sPart)
{
    return LogLines().filter(sPart);
}

QStringList DevDatabaseFixture::JournalLines()
{
    StopBackgroundWork();
    return FileLines(QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()));
}

QStringList DevDatabaseFixture::FileLines(const QString &sFile)
{
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into one empty item too many: "a", "b" and "" for two lines.
    // An empty file gives just that item, and so no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void DevDatabaseFixture::StopBackgroundWork()
{
    // The jobs first (their waits cut short): they may hand writes over as they end.
    EXPECT_TRUE(BackgroundThreads::StopAll(30000));
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    StopQuerySQLErrorJournal();
}

bool DevDatabaseFixture::Exec(const QString &sSQL)
{
    DatabaseConnection connection;
    if (!connection.Open(DevelopmentDatabase(DatabasePort()))) {
        ADD_FAILURE() << connection.LastError().sText.toStdString();
        return false;
    }
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(sSQL);
    if (!query.ExecSQL()) {
        ADD_FAILURE() << query.LastError().sText.toStdString() << " in " << sSQL.toStdString();
        return false;
    }
    return true;
}

// A failure comes back as text in angle brackets instead of failing the test here, so it shows up
// in the caller's comparison.
QString DevDatabaseFixture::QueryValue(const QString &sSQL)
{
    DatabaseConnection connection;
    if (!connection.Open(DevelopmentDatabase(DatabasePort())))
        return QStringLiteral("<no connection: ") + connection.LastError().sText + QLatin1Char('>');
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(sSQL);
    if (!query.Open() || !query.Rows().next())
        return QStringLiteral("<no row: ") + query.LastError().sText + QLatin1Char('>');
    return query.Rows().value(0).toString();
}

void DevDatabaseFixture::ExecWithCleanup(const QString &sSQL, const QString &sCleanup)
{
    // Registered before the statement runs, so it is also carried out when sSQL fails and must
    // cope with that. Prepending gives the reverse order: A then B are undone as B, A.
    cleanups.prepend(sCleanup);
    ASSERT_TRUE(Exec(sSQL));
}

void DevDatabaseFixture::ExpectNoLogLineHolds(const QStringList &vSecrets)
{
    // An empty text would match every line, so vSecrets must hold none.
    for (const QString &sLine : LogLines())
        for (const QString &sSecret : vSecrets)
            EXPECT_FALSE(sLine.contains(sSecret, Qt::CaseInsensitive)) << sLine.left(400).toStdString();
}
