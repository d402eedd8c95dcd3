/*
 * Gives each database test fresh global settings, a scratch program folder, open log rings and a
 * running error journal, and reads back what the test left in the log, the journal and the
 * database. Master and slave settings point at the same local server. Reading the journal also
 * stops it, so a test does that once the writes it expects there have been handed over.
 */
#include "DataTalkFixture.h"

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
#include <QTcpServer>
#include <QUuid>

void DataTalkFixture::SetUp()
{
    folder = std::make_unique<ScratchProgramFolder>();
    notifier = std::make_unique<RecordingNotifier>();
    // Tests change these globals, so each test starts from default values. The address and port
    // must be set before the slave settings copy them below.
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    MyConfigInfo.nDatabasePort = DatabasePort();
    MyConfigInfo.nDatabaseRecInterval = 20;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    MyLoginConf = TLoginConf{};
    MyLoginConf.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
    MyLoginConf.nSlaveDBPort = MyConfigInfo.nDatabasePort;
    nDatabaseType = 0;
    // Id128 leaves out braces and dashes, so the marker is "t-" and 20 hex digits, which needs no
    // escaping in SQL text.
    sMarker = QStringLiteral("t-") + QUuid::createUuid().toString(QUuid::Id128).left(20);
    OpenLogRings();
    ASSERT_TRUE(StartQuerySQLErrorJournal());
}

void DataTalkFixture::TearDown()
{
    // Waiting comes first: a late write may still need the journal, and its log lines belong in
    // the check below.
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    StopQuerySQLErrorJournal();
    // Whatever a test did, the credentials reached no log line.
    const TConfigInfo defaults;
    for (const QString &sLine : LogLines()) {
        EXPECT_FALSE(sLine.contains(defaults.sDatabaseUser)) << sLine.toStdString();
        EXPECT_FALSE(sLine.contains(defaults.sDatabasePass)) << sLine.toStdString();
    }
    // Events still queued are delivered while the notifier exists.
    QCoreApplication::processEvents();
    notifier.reset();
    folder.reset();
}

quint16 DataTalkFixture::DatabasePort()
{
    // An unset, non-numeric, zero or negative variable gives 53306.
    const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
    return static_cast<quint16>(nPort > 0 ? nPort : 53306);
}

quint16 DataTalkFixture::ClosedPort()
{
    // Port 0 lets the system choose a free port. The probe closes when it goes out of scope, so
    // nothing listens on the returned port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QStringList DataTalkFixture::LogLines()
{
    // Lines taken from the ring are added to captured, so each call returns the earlier lines too.
    std::vector<QString> lines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
    for (QString &line : lines)
        captured.append(std::move(line));
    return captured;
}

QStringList DataTalkFixture::LogLinesWith(const QString &sPart)
{
    // Counts cover the whole test so far, not the time since the last call.
    return LogLines().filter(sPart);
}

QStringList DataTalkFixture::JournalLines()
{
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    StopQuerySQLErrorJournal();
    QFile file(QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "a;\r\nb;\r\n" splits into "a;", "b;" and an empty last part, which is dropped.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Connects with the default credentials and the real port, whatever the test has put into
// MyConfigInfo. A failure comes back as text in angle brackets, so a failed comparison shows the
// reason.
QString DataTalkFixture::QueryValue(const QString &sSQL)
{
    DatabaseSettings settings;
    const TConfigInfo defaults;
    settings.sHost = QStringLiteral("127.0.0.1");
    settings.nPort = DatabasePort();
    settings.sDatabase = defaults.sDatabaseName;
    settings.sUser = defaults.sDatabaseUser;
    settings.sPassword = defaults.sDatabasePass;
    DatabaseConnection connection;
    if (!connection.Open(settings))
        return QStringLiteral("<no connection: ") + connection.LastError().sText + QLatin1Char('>');
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(sSQL);
    if (!query.Open() || !query.Rows().next())
        return QStringLiteral("<no row: ") + query.LastError().sText + QLatin1Char('>');
    return query.Rows().value(0).toString();
}

int DataTalkFixture::CountRows(const QString &sMarkerLike)
{
    return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_datatalk WHERE marker LIKE '") +
                      sMarkerLike + QStringLiteral("'"))
        .toInt();
}
