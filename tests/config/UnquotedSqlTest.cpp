/*
 * Checks the two functions that prepare text for SQL where it stands without quotes. One rebuilds
 * a list of ids from its numbers, the other lets through only a fixed set of date expressions and
 * throws on the rest.
 */
#include "config/statements/UnquotedSql.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UnquotedSqlTest, IdListIsRebuiltFromItsIntegers)
{
    EXPECT_EQ(SqlIdList(QStringLiteral("1,22,333")), QStringLiteral("1,22,333"));
    // Spaces and leading zeros vanish because the numbers are written anew: " 05 " comes out as 5.
    EXPECT_EQ(SqlIdList(QStringLiteral(" 4 , 05 ,6 ")), QStringLiteral("4,5,6"));
    // In SQL, IN (NULL) is valid and matches no row, whereas IN () is a syntax error in MySQL.
    EXPECT_EQ(SqlIdList(QString()), QStringLiteral("NULL"));
    EXPECT_EQ(SqlIdList(QStringLiteral("  ")), QStringLiteral("NULL"));
}

TEST(UnquotedSqlTest, StartOfDayTakesOnlyTheLoginsForms)
{
    for (const char *sForm :
         {"NOW()", "GETDATE()", "CONCAT(CURDATE(), ' 08:00:00')", "CONCAT(CONVERT(date, GETDATE()), ' 23:59:59')",
          "CONCAT(DATE(DATE_SUB(CURDATE(), INTERVAL 1 DAY)), ' 22:30:00')",
          "CONCAT(CONVERT(date, DATEADD(day, -1, GETDATE())), ' 00:00:00')"})
        EXPECT_EQ(SqlStartOfDay(QString::fromLatin1(sForm)), QString::fromLatin1(sForm));

    // Many are near misses of an accepted form: one trailing space or newline, hour 24, or a
    // missing space before the time is enough to be refused.
    for (const char *sHostile :
         {"", "NOW() ", "NOW()--", "NOW() or 1=1", "CONCAT(CURDATE(), ' 24:00:00')", "CONCAT(CURDATE(), '08:00:00')",
          "CONCAT(CURDATE(), ' 08:00:00') union select 1", "CONCAT(CURDATE(), ' 08:00:00'\n)",
          "CONCAT(CURDATE(), ' 08:00:00')\n", "CONCAT(CURDATE(), ' 08:00:0' or '1')", "SLEEP(10)",
          "CONCAT(DATE(DATE_SUB(CURDATE(), INTERVAL 99 DAY)), ' 08:00:00')",
          // MySQL's date arithmetic around SQL Server's date: valid in neither.
          "CONCAT(DATE(DATE_SUB(CONVERT(date, GETDATE()), INTERVAL 1 DAY)), ' 00:00:00')"})
        EXPECT_THROW(SqlStartOfDay(QString::fromLatin1(sHostile)), std::invalid_argument) << sHostile;
}

} // namespace
