#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/RowsCopy.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

class DatabaseConnection;

// One SQL text run on the connection it is attached to. The rows of a select
// stay in the query, positioned before the first one, until the next run.
class DatabaseQuery
{
public:
    void Attach(DatabaseConnection &connection);
    void SetSQL(const QString &sText);
    const QString &SQL() const;

    // Runs a statement that returns no rows.
    bool ExecSQL();
    // Runs a select and keeps its rows.
    bool Open();
    // Keeps rows the select of this text gave earlier, instead of running it.
    void Serve(const RowsCopy &rows);
    int RecordCount() const;
    QSqlQuery &Rows();
    void Close();

    const DatabaseError &LastError() const;

private:
    bool Run(bool bKeepRows);

    DatabaseConnection *connection = nullptr;
    QString sSQL;
    std::optional<QSqlQuery> query;
    int nRecordCount = 0;
    DatabaseError lastError;
};
