#include "config/statements/ReadAhead.h"

#include "core/db/StatementConnection.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/db/RowsCopy.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QThread>

namespace {

// User-interface thread only.
QHash<QString, RowsCopy> ahead;

void Log(int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("THelperSQL.ReadAhead"), LOG_TYPE_HELPERSQL, nLevel, sText);
}

bool OnInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// One statement of the batch: without the closing semicolon, which would
// leave an empty statement between two.
QString BatchPart(QString sSelect)
{
    sSelect = sSelect.trimmed();
    while (sSelect.endsWith(QLatin1Char(';')))
        sSelect = sSelect.chopped(1).trimmed();
    return sSelect;
}

} // namespace

namespace ReadAhead {

void Send(const QStringList &vSelects)
{
    if (vSelects.isEmpty() || !OnInterfaceThread())
        return;
    StatementConnection connection;
    DatabaseConnection &conDB = connection.Get();
    // One attempt: a database away is the reads' own to report.
    if (!dtmDataTalk->CheckConnection(conDB, 1, TARGET_DATABASE_MASTER) || conDB.Driver() != DatabaseDriver::MySQL)
        return;
    // A builder that gave no text has nothing to read ahead; a text listed twice is read once.
    QStringList vSent;
    QStringList vParts;
    for (const QString &sSelect : vSelects) {
        if (const QString sPart = BatchPart(sSelect); !sPart.isEmpty() && !vSent.contains(sSelect)) {
            vSent.append(sSelect);
            vParts.append(sPart);
        }
    }
    if (vParts.isEmpty())
        return;
    QSqlQuery batch(conDB.Handle());
    // As every read keeps its decimals.
    batch.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Sending %1 selects together.").arg(vSent.size()));
    qsizetype nRead = 0;
    if (batch.exec(vParts.join(QStringLiteral(";\n")))) {
        do {
            ahead.insert(vSent.at(nRead), RowsCopy::Of(batch));
            ++nRead;
        } while (nRead < vSent.size() && batch.nextResult());
    }
    // The session takes no other statement before every result is read.
    while (batch.nextResult()) {
    }
    batch.finish();
    connection.Done();
    Log(nRead == vSent.size() ? LOG_LEVEL_VERBOSE : LOG_LEVEL_WARNING,
        QStringLiteral("%1 of %2 selects read together.").arg(nRead).arg(vSent.size()));
}

bool Serve(const QString &sSelect, DatabaseQuery &qryDB)
{
    if (ahead.isEmpty() || !OnInterfaceThread())
        return false;
    const auto found = ahead.constFind(sSelect);
    if (found == ahead.constEnd())
        return false;
    qryDB.Serve(*found);
    return true;
}

void Drop()
{
    ahead.clear();
}

} // namespace ReadAhead
