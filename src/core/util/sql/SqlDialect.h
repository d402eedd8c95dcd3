#pragma once

#include <QString>

// The SQL fragments that differ between MySQL and Microsoft SQL Server, in
// the order of the dialect table. Builders take the first thirteen directly;
// the others are reached through TUtil::SQLDialectOrder, SQLRowLimit and SQLProcCall.
enum class SqlDialectRow : int {
    CurrentDate,     // today's date
    CurrentTime,     // the time now
    Now,             // date and time now
    NextDayOpen,     // opens the day after an expression
    NextDayClose,
    AddDaysOpen,     // opens an expression plus a number of days
    AddDaysMiddle,
    AddDaysClose,
    TimeToSecName,   // function name: time of day to seconds
    TrimOpen,        // trim of both ends
    TrimClose,
    IfName,          // conditional function name
    IfNullName,      // null replacement function name
    LimitBeforeColumns,
    LimitAtEnd,
    ProcCallOpen,
    ProcCallArguments,
    ProcCallClose,
};

inline constexpr int DATABASE_TYPE_MYSQL = 0;
inline constexpr int DATABASE_TYPE_MSSQL = 1;

// The fragment of the row for the given database type (any type but
// Microsoft SQL Server reads as MySQL).
QString SqlDialect(SqlDialectRow row, int nType);

// The fragment of the row for the database type of the current connection.
QString SqlDialect(SqlDialectRow row);
