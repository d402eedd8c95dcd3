/*
 * Holds one Qt SQL connection, to MySQL or to SQL Server through ODBC. The connection itself lives
 * in Qt's registry under a name made by the constructor; the object keeps that name, the last
 * settings and error, and a count of sessions. Open ends the earlier session, configures the
 * driver and connects; the other methods look the handle up by name when they need it.
 */
#include "platform/db/DatabaseConnection.h"

#include "platform/db/ServerError.h"
#include "platform/db/SessionSocket.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

QString DriverName(DatabaseDriver driver)
{
    return driver == DatabaseDriver::SqlServer ? QStringLiteral("QODBC") : QStringLiteral("QMYSQL");
}

// A value inside an ODBC connection string: braced, with closing braces doubled.
QString OdbcValue(const QString &sValue)
{
    QString sEscaped = sValue;
    // Without the doubling, a closing brace in a password would end its value early: p}w;1 becomes
    // {p}}w;1}.
    sEscaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + sEscaped + QLatin1Char('}');
}

void Configure(QSqlDatabase &db, const DatabaseSettings &settings)
{
    if (settings.driver == DatabaseDriver::SqlServer) {
        // The port goes inside the server's braces: host db and port 1433 give SERVER={db,1433}.
        db.setDatabaseName(QStringLiteral("DRIVER=") + OdbcValue(settings.sOdbcDriver) + QStringLiteral(";SERVER=") +
                           OdbcValue(settings.sHost + QLatin1Char(',') + QString::number(settings.nPort)) +
                           QStringLiteral(";DATABASE=") + OdbcValue(settings.sDatabase) +
                           QStringLiteral(";Trusted_Connection=No;UID=") + OdbcValue(settings.sUser) +
                           QStringLiteral(";PWD=") + OdbcValue(settings.sPassword) + QLatin1Char(';'));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") +
                             QString::number(settings.nConnectTimeoutSeconds) +
                             QStringLiteral(";SQL_ATTR_CONNECTION_TIMEOUT=") +
                             QString::number(settings.nReadTimeoutSeconds));
        return;
    }
    db.setHostName(settings.sHost);
    db.setPort(settings.nPort);
    db.setDatabaseName(settings.sDatabase);
    db.setUserName(settings.sUser);
    db.setPassword(settings.sPassword);
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=") + QString::number(settings.nConnectTimeoutSeconds) +
                         QStringLiteral(";MYSQL_OPT_READ_TIMEOUT=") + QString::number(settings.nReadTimeoutSeconds) +
                         QStringLiteral(";MYSQL_OPT_WRITE_TIMEOUT=") + QString::number(settings.nWriteTimeoutSeconds) +
                         // An update answers the rows it matched, as SQL Server does, so a
                         // write that sets values already stored still counts its row.
                         QStringLiteral(";CLIENT_FOUND_ROWS"));
}

} // namespace

DatabaseConnection::DatabaseConnection()
{
    // Shared by all instances and atomic, so objects made on different threads still get distinct
    // names (kyt-db-1, kyt-db-2). A repeated name would replace another object's connection in
    // Qt's registry.
    static std::atomic<quint64> nNext{0};
    sConnectionName = QStringLiteral("kyt-db-") + QString::number(++nNext);
}

DatabaseConnection::~DatabaseConnection()
{
    Close();
    // Close's local handle is gone by now. Qt expects no handle or query to be using a connection
    // when it is removed.
    if (QSqlDatabase::contains(sConnectionName))
        QSqlDatabase::removeDatabase(sConnectionName);
}

bool DatabaseConnection::Open(const DatabaseSettings &settings)
{
    Close();
    lastError = {};
    const QString sDriver = DriverName(settings.driver);
    // A registered connection keeps the driver it was added with, so a change between MySQL and
    // SQL Server needs a new one under the same name. With the same driver it is only configured
    // again.
    if (QSqlDatabase::contains(sConnectionName) &&
        QSqlDatabase::database(sConnectionName, false).driverName() != sDriver)
        QSqlDatabase::removeDatabase(sConnectionName);
    QSqlDatabase db = QSqlDatabase::contains(sConnectionName) ? QSqlDatabase::database(sConnectionName, false)
                                                               : QSqlDatabase::addDatabase(sDriver, sConnectionName);
    // Kept even when opening fails, so Driver and Settings describe the last attempt, while
    // HostName and Port answer only for an open session.
    current = settings;
    Configure(db, settings);
    if (db.open()) {
        // A call prepared in session 1 finds 2 here after a reconnect and is prepared again.
        ++nSessionId;
        return true;
    }
    lastError = ServerError::From(db.lastError(), settings.driver);
    return false;
}

void DatabaseConnection::Close()
{
    if (!QSqlDatabase::contains(sConnectionName))
        return;
    // The false matters: by default this lookup would open a closed connection.
    QSqlDatabase db = QSqlDatabase::database(sConnectionName, false);
    if (db.isOpen())
        db.close();
}

bool DatabaseConnection::IsOpen() const
{
    return QSqlDatabase::contains(sConnectionName) && QSqlDatabase::database(sConnectionName, false).isOpen();
}

bool DatabaseConnection::IsAlive() const
{
    if (!IsOpen())
        return false;
    QSqlQuery probe(Handle());
    return probe.exec(QStringLiteral("SELECT 1"));
}

bool DatabaseConnection::PeerHungUp() const
{
    return IsOpen() && SessionSocketHungUp(Handle());
}

int DatabaseConnection::Socket() const
{
    return IsOpen() ? SessionSocket(Handle()) : -1;
}

QString DatabaseConnection::HostName() const
{
    return IsOpen() ? current.sHost : QString();
}

int DatabaseConnection::Port() const
{
    return IsOpen() ? current.nPort : 0;
}

DatabaseDriver DatabaseConnection::Driver() const
{
    return current.driver;
}

const DatabaseSettings &DatabaseConnection::Settings() const
{
    return current;
}

const DatabaseError &DatabaseConnection::LastError() const
{
    return lastError;
}

QSqlDatabase DatabaseConnection::Handle() const
{
    // Invalid until the first Open registers the name. The handle shares the connection, so
    // holders must drop it before this object is destroyed.
    return QSqlDatabase::database(sConnectionName, false);
}

void DatabaseConnection::MoveToThread(QThread *thread) const
{
    // Qt gives a handle only to the thread its driver belongs to, so the present owner has to make
    // this call.
    const QSqlDatabase handle = Handle();
    if (handle.isValid())
        handle.driver()->moveToThread(thread);
}

quint64 DatabaseConnection::SessionId() const
{
    return nSessionId;
}
