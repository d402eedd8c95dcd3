#include "ConfigFixture.h"

#include "core/LogRings.h"
#include "core/Logger.h"
#include "core/QuerySQLErrorFile.h"
#include "core/QuerySQLErrorJournal.h"
#include "core/RunQuerySQLThread.h"
#include "core/Validate.h"
#include "core/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace {

// What no log line may ever carry: the demo's secrets and password hashes, the password key.
const QStringList vSecrets{
    QStringLiteral("Sip#2000-demo"), QStringLiteral("Sip#2001-demo"), QStringLiteral("Sip#2002-demo"),
    QStringLiteral("Sip#2003-demo"), QStringLiteral("demo-client-secret"),
    QStringLiteral("3c09d1f4b8e2706a5d94c1b3f08e6a27"),
    QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b"),
    QStringLiteral("6dece146c71b3f7027358933f1a94ca239dad4b82d1b5f"), QStringLiteral("Inicial#2026"),
    QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58")};

DatabaseSettings DevelopmentDatabase(quint16 nPort)
{
    DatabaseSettings settings;
    const TConfigInfo defaults;
    settings.sHost = QStringLiteral("127.0.0.1");
    settings.nPort = nPort;
    settings.sDatabase = defaults.sDatabaseName;
    settings.sUser = defaults.sDatabaseUser;
    settings.sPassword = defaults.sDatabasePass;
    return settings;
}

} // namespace

void ConfigFixture::SetUp()
{
    folder = std::make_unique<ScratchProgramFolder>();
    notifier = std::make_unique<RecordingNotifier>();
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    MyConfigInfo.nDatabasePort = DatabasePort();
    MyConfigInfo.nDatabaseRecInterval = 20;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    MyLoginConf = TLoginConf{};
    MyUsersConf = {};
    MyTeamsConf = {};
    MyMensageriaConf = {};
    MyGeneralDefaultResponseConf = {};
    MyCentroCustoConf = {};
    MyPausaConf = {};
    MyPausaAgendadaConf = {};
    MyLogoffPendente = {};
    MyVersaoConf = {};
    MyComposedMessage = {};
    nDatabaseType = 0;
    nLanguage = 0;
    nIdBase = 100000 + 100 * static_cast<int>(QRandomGenerator::global()->bounded(9000000));
    OpenLogRings();
    ASSERT_TRUE(StartQuerySQLErrorJournal());
}

void ConfigFixture::TearDown()
{
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    StopQuerySQLErrorJournal();
    for (const QString &sCleanup : cleanups)
        EXPECT_TRUE(Exec(sCleanup)) << sCleanup.toStdString();
    // Whatever a test did, no secret reached a log line.
    for (const QString &sLine : LogLines())
        for (const QString &sSecret : vSecrets)
            EXPECT_FALSE(sLine.contains(sSecret, Qt::CaseInsensitive)) << sLine.left(400).toStdString();
    QCoreApplication::processEvents();
    notifier.reset();
    folder.reset();
}

quint16 ConfigFixture::DatabasePort()
{
    const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
    return static_cast<quint16>(nPort > 0 ? nPort : 53306);
}

quint16 ConfigFixture::ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QStringList ConfigFixture::LogLines()
{
    std::vector<QString> lines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
    for (QString &line : lines)
        captured.append(std::move(line));
    return captured;
}

QStringList ConfigFixture::LogLinesWith(const QString &sPart)
{
    return LogLines().filter(sPart);
}

QStringList ConfigFixture::JournalLines()
{
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    StopQuerySQLErrorJournal();
    QFile file(QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool ConfigFixture::Exec(const QString &sSQL)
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

QString ConfigFixture::QueryValue(const QString &sSQL)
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

void ConfigFixture::ExecWithCleanup(const QString &sSQL, const QString &sCleanup)
{
    cleanups.prepend(sCleanup);
    ASSERT_TRUE(Exec(sSQL));
}

int ConfigFixture::Id(int n) const
{
    return nIdBase + n;
}

QString ConfigFixture::IdText(int n) const
{
    return QString::number(Id(n));
}
