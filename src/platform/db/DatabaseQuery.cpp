/*
 * Runs one SQL text and keeps its rows and their count. ExecSQL and Open both go through Run,
 * which first drops the earlier result, while Serve fills the same place from a RowsCopy without
 * asking the server.
 */
#include "platform/db/DatabaseQuery.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/ServerError.h"

#include <QSqlError>

void DatabaseQuery::Attach(DatabaseConnection &target)
{
    // Attaching the same connection again keeps the rows; another one drops them.
    if (connection != &target)
        Close();
    connection = &target;
}

void DatabaseQuery::SetSQL(const QString &sText)
{
    sSQL = sText;
}

const QString &DatabaseQuery::SQL() const
{
    return sSQL;
}

bool DatabaseQuery::ExecSQL()
{
    return Run(false);
}

bool DatabaseQuery::Open()
{
    return Run(true);
}

bool DatabaseQuery::Run(bool bKeepRows)
{
    Close();
    lastError = {};
    if (!connection || !connection->IsOpen()) {
        lastError.bFailed = true;
        lastError.sText = QStringLiteral("No open connection");
        return false;
    }
    query.emplace(connection->Handle());
    if (!bKeepRows)
        query->setForwardOnly(true);
    // Decimals as the database writes them ("99.90"), not through a double.
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query->exec(sSQL)) {
        lastError = ServerError::From(query->lastError(), connection->Driver());
        return false;
    }
    if (bKeepRows) {
        // A negative size means unknown. A last row at index 2 then gives a count of 3, and no row
        // gives 0.
        nRecordCount = query->size();
        if (nRecordCount < 0) {
            // The driver does not report the size: count by walking to the end.
            nRecordCount = query->last() ? query->at() + 1 : 0;
            query->seek(QSql::BeforeFirstRow);
        }
    } else {
        nRecordCount = 0;
    }
    return true;
}

void DatabaseQuery::Serve(const RowsCopy &rows)
{
    Close();
    lastError = {};
    query.emplace(rows.Query(connection && connection->IsOpen() ? connection->Handle().driver() : nullptr));
    nRecordCount = rows.Count();
}

int DatabaseQuery::RecordCount() const
{
    return nRecordCount;
}

QSqlQuery &DatabaseQuery::Rows()
{
    // Before a run or after Close an empty query is made, so there is something to refer to. The
    // next run or Close ends the reference.
    if (!query)
        query.emplace();
    return *query;
}

void DatabaseQuery::Close()
{
    query.reset();
    nRecordCount = 0;
}

const DatabaseError &DatabaseQuery::LastError() const
{
    return lastError;
}
