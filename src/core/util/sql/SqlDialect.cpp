/*
 * Picks the SQL fragment of a dialect row for one database type, given by the caller or taken from
 * the shared nDatabaseType.
 */
#include "core/util/sql/SqlDialect.h"

#include "core/records/Variables.h"

#include <array>
#include <utility>

namespace {

// Each pair holds MySQL first, SQL Server second. Its position must equal the SqlDialectRow value,
// so a pair inserted here needs its enumerator at the same place.
constexpr std::array<std::pair<const char *, const char *>, 18> DIALECT{{
    {"CURDATE()", "CONVERT(date, GETDATE())"},
    {"CURTIME()", "CONVERT(time, GETDATE())"},
    {"NOW()", "GETDATE()"},
    {"DATE_ADD(", "DATEADD(day, 1, "},
    {", INTERVAL 1 DAY)", ")"},
    {"DATE_ADD(", "DATEADD(day, "},
    {", INTERVAL ", ", "},
    {" DAY)", ")"},
    {"time_to_sec", "dbo.Mytime_to_sec"},
    {"TRIM(", "LTRIM(RTRIM("},
    {")", "))"},
    {"IF", "IIF"},
    {"IFNULL", "ISNULL"},
    {"", "TOP "},
    {"LIMIT ", ""},
    {"CALL ", "EXEC "},
    {"(", " "},
    {")", ""},
}};

} // namespace

QString SqlDialect(SqlDialectRow row, int nType)
{
    const auto &pair = DIALECT.at(static_cast<std::size_t>(row));
    return QString::fromLatin1(nType == DATABASE_TYPE_MSSQL ? pair.second : pair.first);
}

QString SqlDialect(SqlDialectRow row)
{
    return SqlDialect(row, nDatabaseType);
}
