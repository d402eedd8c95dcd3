#include "BareConnection.h"

#include "core/records/Variables.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

const QString sConnectionName = QStringLiteral("bare");

} // namespace

BareConnection::BareConnection()
    : db(QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), sConnectionName))
{
    db.setHostName(MyConfigInfo.sDatabaseIPDefault);
    db.setPort(MyConfigInfo.nDatabasePort);
    db.setDatabaseName(MyConfigInfo.sDatabaseName);
    db.setUserName(MyConfigInfo.sDatabaseUser);
    db.setPassword(MyConfigInfo.sDatabasePass);
}

BareConnection::~BareConnection()
{
    // Qt removes a connection cleanly only once no handle to it is left.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(sConnectionName);
}

bool BareConnection::Open()
{
    if (db.open())
        return true;
    std::printf("bare connection failed\n");
    return false;
}

const QSqlDatabase &BareConnection::Database() const
{
    return db;
}

bool Exec(const QSqlDatabase &db, const QString &sSQL)
{
    QSqlQuery query(db);
    if (query.exec(sSQL))
        return true;
    std::printf("setup failed: %s\n", qPrintable(query.lastError().text()));
    return false;
}
