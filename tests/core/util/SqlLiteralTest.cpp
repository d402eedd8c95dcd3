/*
 * Checks the helpers that build SQL text for MySQL and SQL Server: dialect fragments, LIKE
 * patterns, quoted literals and the entity form used for text typed by agents. Some calls take the
 * database type as an argument and others read the global nDatabaseType, so tests that change the
 * global use a fixture that sets it again afterwards. Expected values are C++ literals, in which
 * each pair of backslashes stands for one.
 */
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs a case with the given database type and puts the previous one back.
class DialectTest : public ::testing::Test {
protected:
    // Leaves MySQL selected after each test of the fixture, whichever type the test had set.
    void TearDown() override { nDatabaseType = DATABASE_TYPE_MYSQL; }
};

TEST_F(DialectTest, FragmentsFollowTheDatabaseType)
{
    struct Case {
        int nType;
        // A row limit has two possible places, asked for as 0 and 1: SQL Server fills the first
        // with TOP and MySQL the second with LIMIT. A query therefore includes both, and one of
        // them is empty.
        QString sRowLimitBefore, sRowLimitEnd, sProcOpen, sProcClose, sAddDays;
    };
    const Case cases[] = {
        {DATABASE_TYPE_MYSQL, "", "LIMIT 50", "CALL spX(", ")", "DATE_ADD(CURDATE(), INTERVAL has.intervalo DAY)"},
        {DATABASE_TYPE_MSSQL, "TOP 50", "", "EXEC spX ", "", "DATEADD(day, has.intervalo, CONVERT(date, GETDATE()))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nType);
        nDatabaseType = c.nType;
        EXPECT_EQ(TUtil::SQLRowLimit(0, 50), c.sRowLimitBefore);
        EXPECT_EQ(TUtil::SQLRowLimit(1, 50), c.sRowLimitEnd);
        // A limit of zero or less, or an unknown place, gives no fragment, which leaves the query
        // without a limit.
        EXPECT_EQ(TUtil::SQLRowLimit(0, 0), QString());
        EXPECT_EQ(TUtil::SQLRowLimit(1, -3), QString());
        EXPECT_EQ(TUtil::SQLRowLimit(2, 50), QString());
        EXPECT_EQ(TUtil::SQLProcCall(0, "spX"), c.sProcOpen);
        EXPECT_EQ(TUtil::SQLProcCall(1, "spX"), c.sProcClose);
        // The second argument goes in as an SQL expression, here a column, and is not quoted.
        EXPECT_EQ(TUtil::SQLDialectOrder(SqlDialect(SqlDialectRow::CurrentDate), "has.intervalo"), c.sAddDays);
    }
}

// The wildcards of a search text are taken literally by both dialects, each
// with the ESCAPE clause that says so; SQL Server's "[" opens a set there.
TEST_F(DialectTest, ContainsPatternsCarryTheirEscapeInBothDialects)
{
    struct Case {
        QString sValue, sMySQL, sMSSQL;
    };
    // The ! that escapes a wildcard is itself doubled, so "50%_off!" becomes 50!%!_off!!. Quotes
    // are doubled for both types, but a backslash only for MySQL, where it is an escape character
    // inside a string literal.
    const Case cases[] = {
        {"Ana", "'%Ana%' ESCAPE '!'", "'%Ana%' ESCAPE '!'"},
        {"50%_off!", "'%50!%!_off!!%' ESCAPE '!'", "'%50!%!_off!!%' ESCAPE '!'"},
        {"[a-z]", "'%[a-z]%' ESCAPE '!'", "'%![a-z]%' ESCAPE '!'"},
        {"back\\slash", "'%back\\\\slash%' ESCAPE '!'", "'%back\\slash%' ESCAPE '!'"},
        {"x' ESCAPE 'x", "'%x'' ESCAPE ''x%' ESCAPE '!'", "'%x'' ESCAPE ''x%' ESCAPE '!'"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ContainsPattern(c.sValue, DATABASE_TYPE_MYSQL), c.sMySQL);
        EXPECT_EQ(ContainsPattern(c.sValue, DATABASE_TYPE_MSSQL), c.sMSSQL);
    }
    nDatabaseType = DATABASE_TYPE_MSSQL;
    // Without a type argument the pattern follows the global nDatabaseType.
    EXPECT_EQ(ContainsPattern(QStringLiteral("[")), QStringLiteral("'%![%' ESCAPE '!'"));
}

TEST_F(DialectTest, TableRowsInOrder)
{
    EXPECT_EQ(SqlDialect(SqlDialectRow::TimeToSecName, DATABASE_TYPE_MSSQL), "dbo.Mytime_to_sec");
    EXPECT_EQ(SqlDialect(SqlDialectRow::TrimOpen, DATABASE_TYPE_MSSQL), "LTRIM(RTRIM(");
    EXPECT_EQ(SqlDialect(SqlDialectRow::IfNullName, DATABASE_TYPE_MYSQL), "IFNULL");
    // Fragments that wrap an expression come as an opening and a closing half, and both must be
    // taken for the same database type.
    EXPECT_EQ(SqlDialect(SqlDialectRow::NextDayClose, DATABASE_TYPE_MYSQL), ", INTERVAL 1 DAY)");
    // Any type other than SQL Server reads as MySQL.
    EXPECT_EQ(SqlDialect(SqlDialectRow::Now, 7), "NOW()");
}

TEST(SqlQuote, LiteralsCannotBeEndedByTheirContent)
{
    struct Case {
        QString sValue, sMySql, sMsSql;
    };
    // A backslash followed by a quote shows why both need care in MySQL: if only the quote were
    // doubled, the backslash would consume the first of the pair and the second would end the
    // literal. SQL Server reads a backslash as an ordinary character, so there it stays single.
    const Case cases[] = {
        {"plain", "'plain'", "'plain'"},
        {"O'Brien", "'O''Brien'", "'O''Brien'"},
        {"trailing\\", "'trailing\\\\'", "'trailing\\'"},
        {"\\'; DROP TABLE x; --", "'\\\\''; DROP TABLE x; --'", "'\\''; DROP TABLE x; --'"},
        {QString("a") + QChar(0) + "b", "'a\\0b'", QString("'a") + QChar(0) + "b'"},
        {"l1\r\nl2\x1A", "'l1\\r\\nl2\\Z'", "'l1\r\nl2\x1A'"},
        {"say \"hi\"", "'say \\\"hi\\\"'", "'say \"hi\"'"},
        {"", "''", "''"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sValue.toStdString());
        EXPECT_EQ(SqlQuote::text(c.sValue, DATABASE_TYPE_MYSQL), c.sMySql);
        EXPECT_EQ(SqlQuote::text(c.sValue, DATABASE_TYPE_MSSQL), c.sMsSql);
    }
}

TEST(SqlQuote, IntegersAreWrittenFromIntegers)
{
    EXPECT_EQ(SqlQuote::integer(qint64{-42}), "-42");
    // The text is parsed and the number written anew, so blanks and leading zeros disappear and
    // nothing of the original text reaches the statement.
    EXPECT_EQ(SqlQuote::integer(QStringLiteral(" 0017 ")), "17");
    for (const char *sBad : {"", "1 OR 1=1", "12abc", "0x10", "1;DROP"})
        EXPECT_THROW(SqlQuote::integer(QString::fromLatin1(sBad)), std::invalid_argument) << sBad;
    // The text after a NUL character counts too, so this must not pass as 2.
    EXPECT_THROW(SqlQuote::integer(QStringLiteral("2") + QChar(0) + QStringLiteral("' or 1=1")), std::invalid_argument);
}

TEST_F(DialectTest, EscapeSQLTextUsesEntitiesAndQuotesTheRest)
{
    nDatabaseType = DATABASE_TYPE_MYSQL;
    // Under MySQL the & of each entity has a backslash before it, which the server drops when it
    // reads the literal; the stored text holds plain entities such as &#39;.
    EXPECT_EQ(TUtil::EscapeSQLText("O'Brien <b>"), "'O\\&#39;Brien \\&#60;b\\&#62;'");
    EXPECT_EQ(TUtil::EscapeSQLText("<>()#&\"'%;+-"),
              "'\\&#60;\\&#62;\\&#40;\\&#41;\\&#35;\\&#38;\\&#34;\\&#39;\\&#37;\\&#59;\\&#43;\\&#45;'");
    // A backslash typed by the agent can no longer swallow the closing quote.
    EXPECT_EQ(TUtil::EscapeSQLText("path\\"), "'path\\\\'");
    EXPECT_EQ(TUtil::EscapeSQLText(QString("x\ny") + QChar(0)), "'x\\ny\\0'");
    nDatabaseType = DATABASE_TYPE_MSSQL;
    // SQL Server would store that backslash, so the entities are written without it.
    EXPECT_EQ(TUtil::EscapeSQLText("O'Brien <b>\\"), "'O&#39;Brien &#60;b&#62;\\'");
}

TEST(UnescapeSQLText, EntitiesBackToTheirCharacters)
{
    struct Case {
        QString sIn, sOut;
    };
    // Decoding is a single pass: "&#38;#60;" gives "&#60;" and is not decoded again to "<". An
    // incomplete entity such as "&#6" stays as it is.
    const Case cases[] = {
        {"&#60;b&#62;", "<b>"},
        {"&#38;#60;", "&#60;"},
        {"O&#39;Brien &#43;&#45;&#59;&#37;&#34;&#35;&#40;&#41;", "O'Brien +-;%\"#()"},
        {"no entities", "no entities"},
        {"&#6", "&#6"},
        // What the agent typed as an entity comes back as typed.
        {"&#38;&#35;43&#59;", "&#43;"},
        {"&#38;#39;&#38;&#35;45&#59;", "&#39;&#45;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUtil::UnescapeSQLText(c.sIn), c.sOut) << c.sIn.toStdString();
}

} // namespace
