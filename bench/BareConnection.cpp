/*
 * Connects to the database under a connection name of its own, with the host, port and login that
 * MyConfigInfo holds at construction; later changes there do not reach it. Exec runs setup
 * statements on such a connection, and NumberRows builds the SQL text that feeds them rows.
 */
#include "BareConnection.h"

#include "core/records/Variables.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Adding a connection under a name in use replaces the earlier one, so only one BareConnection may
// live at a time.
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

QString NumberRows(int nCount)
{
    const QString sDigits = QStringLiteral("(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                           "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)");
    // Five copies of the ten digits are cross-joined, one for each decimal place: a.d = 3, b.d =
    // 2, c.d = 1 and zeros elsewhere give n = 123. The WHERE is already part of the text, so a
    // further condition has to follow with AND.
    return QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d AS n "
                          "FROM %1 a, %1 b, %1 c, %1 e, %1 f) nums WHERE n < %2")
        .arg(sDigits)
        .arg(nCount);
}
