/*
 * Sends difficult texts through the SQL literal builders to a real MySQL server and reads them
 * back, so the server's own parser decides whether the quoting holds. The tests share one
 * connection, opened once for the suite, and each starts with two emptied temporary tables. One
 * table takes the texts; the other holds a single known row that tests check at their end to show
 * that no text ran as a statement. The last test uses the same tables to walk a result set with
 * TUtil::DatasetToList.
 */
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

const QString CONNECTION = QStringLiteral("literal-injection");

// Hostile texts an agent can type into any free-text field.
QStringList hostileTexts()
{
    // The mixes of backslash and quote matter most: if only quotes were doubled, \' would become
    // \'' and the server would read an escaped quote followed by the end of the literal. The two
    // long texts repeat this at a size where a wrong buffer length would show.
    return {
        "plain text",
        "O'Brien",
        "trailing backslash\\",
        "\\",
        "\\'",
        "\\\\'",
        "it''s doubled",
        "'; DROP TABLE test_util_canary; --",
        "x' OR '1'='1",
        "\\'; UPDATE test_util_canary SET v = 'owned'; -- ",
        QString("nul") + QChar(0) + "inside",
        "cr\rlf\ncrlf\r\n^Z\x1A end",
        "\"double\" and `back` quotes",
        "&#43; &#39; &amp; &#38;#60;",
        "<script>alert(1)</script> (50%) #1; a+b-c",
        QStringLiteral("ação ñ 日本 🙂"),
        QString(300000, u'\\') + "'",
        QString(200000, u'\'') + QString(200000, u'\\'),
    };
}

// What the entity scheme stores for a text: each escaped character as its entity.
QString entityForm(const QString &sText)
{
    // The text is walked once, so the & and ; of an entity just written are not escaped again.
    // O'Brien becomes O&#39;Brien, and a typed &#43; becomes &#38;&#35;43&#59;. A backslash is not
    // in the set and is stored as itself.
    const QString sChars = QStringLiteral("<>()#&\"'%;+-");
    QString sOut;
    for (const QChar ch : sText) {
        const qsizetype n = sChars.indexOf(ch);
        sOut += n < 0 ? QString(ch) : QStringLiteral("&#") + QString::number(ch.unicode()) + u';';
    }
    return sOut;
}

class LiteralInjectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", CONNECTION);
        db.setHostName("127.0.0.1");
        db.setPort(qEnvironmentVariableIsEmpty("KYT_DB_PORT") ? 53306 : qEnvironmentVariableIntValue("KYT_DB_PORT"));
        db.setDatabaseName("kytcore");
        db.setUserName("vnKytAgent");
        db.setPassword(qEnvironmentVariableIsEmpty("KYT_DB_PASSWORD") ? QStringLiteral("c3f0919009be6cfcb1812c19a97116cb")
                                                                     : qEnvironmentVariable("KYT_DB_PASSWORD"));
        db.setConnectOptions("MYSQL_OPT_CONNECT_TIMEOUT=5");
        // Only remembered here; SetUp turns a failed connection into a failure of each test.
        s_bOpen = db.open();
    }
    static void TearDownTestSuite() { QSqlDatabase::removeDatabase(CONNECTION); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no statement is tried on a
        // closed connection.
        ASSERT_TRUE(s_bOpen) << "development database not reachable";
        // The database type is a global, not a member of the fixture, so it is set before any test
        // builds SQL.
        nDatabaseType = DATABASE_TYPE_MYSQL;
        // Session tables: nothing of the test outlives its connection.
        run("CREATE TEMPORARY TABLE IF NOT EXISTS test_util_literal (id INT PRIMARY KEY, v LONGTEXT) "
            "CHARACTER SET utf8mb4");
        // The tables stay for the whole connection, hence IF NOT EXISTS here and the deletes
        // below. In the first table, LONGTEXT is needed because the entity form of the last text
        // has 200,000 * 5 + 200,000 = 1,200,000 characters, and utf8mb4 because the emoji takes
        // four bytes.
        run("CREATE TEMPORARY TABLE IF NOT EXISTS test_util_canary (v VARCHAR(20))");
        run("DELETE FROM test_util_literal");
        run("DELETE FROM test_util_canary");
        run("INSERT INTO test_util_canary VALUES ('intact')");
    }

    // Looked up on each use and not kept in a member: removeDatabase needs all handles to the
    // connection gone by then.
    static QSqlDatabase db() { return QSqlDatabase::database(CONNECTION); }

    static void run(const QString &sSql)
    {
        QSqlQuery query(db());
        // ASSERT leaves only this function; the calling test goes on after a failed statement.
        ASSERT_TRUE(query.exec(sSql)) << query.lastError().text().toStdString();
    }

    static QStringList column(const QString &sSql)
    {
        QSqlQuery query(db());
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A failed query yields an empty list.
        EXPECT_TRUE(query.exec(sSql)) << query.lastError().text().toStdString();
        QStringList vValues;
        while (query.next())
            vValues << query.value(0).toString();
        return vValues;
    }

    void expectNothingElseRan()
    {
        // Comparing the whole column catches each kind of damage: a dropped table fails the query,
        // an update changes the value, and a delete or insert changes the number of rows.
        EXPECT_EQ(column("SELECT v FROM test_util_canary"), QStringList{"intact"});
    }

    static inline bool s_bOpen = false;
};

TEST_F(LiteralInjectionTest, QuotedTextsComeBackExactly)
{
    const QStringList vTexts = hostileTexts();
    for (int n = 0; n < vTexts.size(); ++n) {
        SCOPED_TRACE(n);
        run("INSERT INTO test_util_literal (id, v) VALUES (" + SqlQuote::integer(n) + ", "
            + SqlQuote::text(vTexts.at(n)) + ")");
        const QStringList vBack = column("SELECT v FROM test_util_literal WHERE id = " + SqlQuote::integer(n));
        ASSERT_EQ(vBack.size(), 1);
        // Compared inside EXPECT_TRUE so that a failure prints 80 characters and not several
        // hundred thousand.
        EXPECT_TRUE(vBack.at(0) == vTexts.at(n)) << vTexts.at(n).left(80).toStdString();
        // The text also works as a search value: it finds its own row and only it.
        EXPECT_EQ(column("SELECT id FROM test_util_literal WHERE v = " + SqlQuote::text(vTexts.at(n))),
                  QStringList{QString::number(n)});
    }
    EXPECT_EQ(column("SELECT COUNT(*) FROM test_util_literal"), QStringList{QString::number(vTexts.size())});
    expectNothingElseRan();
}

TEST_F(LiteralInjectionTest, EscapedTextsStoreTheEntityForm)
{
    const QStringList vTexts = hostileTexts();
    for (int n = 0; n < vTexts.size(); ++n) {
        SCOPED_TRACE(n);
        run("INSERT INTO test_util_literal (id, v) VALUES (" + SqlQuote::integer(n) + ", "
            + TUtil::EscapeSQLText(vTexts.at(n)) + ")");
        const QStringList vBack = column("SELECT v FROM test_util_literal WHERE id = " + SqlQuote::integer(n));
        ASSERT_EQ(vBack.size(), 1);
        EXPECT_TRUE(vBack.at(0) == entityForm(vTexts.at(n))) << vBack.at(0).left(80).toStdString();
        // Decoding must also be a single pass: the stored &#38;&#35;43&#59; has to come back as
        // the typed &#43; and not go on to become a plus sign.
        EXPECT_TRUE(TUtil::UnescapeSQLText(vBack.at(0)) == vTexts.at(n)) << vTexts.at(n).left(80).toStdString();
    }
    expectNothingElseRan();
}

// A search text finds the rows that hold it as written: its wildcards, the
// escape character and a backslash match only themselves, whether or not the
// server takes a backslash as an escape.
TEST_F(LiteralInjectionTest, ContainsPatternsMatchOnlyTheTextAsWritten)
{
    // The index in this list is the row id that the cases expect. Near twins sit side by side:
    // with % as a wildcard, "0% p" would find "100 pago" too, and with ! as an escape, "!y" would
    // find "xy". The rows go in before the mode changes, as "c:\dir" is quoted for the server's
    // default.
    const QStringList vStored{"100% pago", "100 pago", "a_b", "axb", "x!y", "xy", "c:\\dir", "c:dir", "[abc]", "a"};
    for (int n = 0; n < vStored.size(); ++n)
        run("INSERT INTO test_util_literal (id, v) VALUES (" + SqlQuote::integer(n) + ", " +
            SqlQuote::text(vStored.at(n)) + ")");
    const std::vector<std::pair<QString, QStringList>> cases{
        {"%", {"0"}}, {"0% p", {"0"}}, {"_", {"2"}}, {"!", {"4"}}, {"!y", {"4"}}, {"\\", {"6"}},
        {"\\d", {"6"}}, {"[a", {"8"}}, {"%' OR '1'='1", {}}, {"' ESCAPE '%", {}},
    };
    for (const QString &sMode : {QStringLiteral(""), QStringLiteral("NO_BACKSLASH_ESCAPES")}) {
        run("SET SESSION sql_mode = '" + sMode + "'");
        for (const auto &[sSearch, vIds] : cases) {
            // Without backslash escapes the server reads the quoted literal differently, and SqlQuote writes for
            // the server's default: only the texts without a backslash hold in that mode.
            if (!sMode.isEmpty() && sSearch.contains(u'\\'))
                continue;
            EXPECT_EQ(column("SELECT id FROM test_util_literal WHERE v LIKE " + ContainsPattern(sSearch) +
                             " ORDER BY id"),
                      vIds)
                << sMode.toStdString() << " " << sSearch.toStdString();
        }
    }
    // The connection is shared, so a mode left behind would change how later tests' literals are
    // read.
    run("SET SESSION sql_mode = DEFAULT");
    expectNothingElseRan();
}

TEST_F(LiteralInjectionTest, HostileIntegerTextsNeverReachTheStatement)
{
    // MySQL itself would take 0x41 and 1e3 as numbers, but only plain integer text may pass. The
    // exception comes before there is any SQL to send.
    for (const char *sBad : {"1 OR 1=1", "1); DELETE FROM test_util_canary; --", "0x41", "1e3", ""})
        EXPECT_THROW(SqlQuote::integer(QString::fromLatin1(sBad)), std::invalid_argument) << sBad;
    expectNothingElseRan();
}

TEST_F(LiteralInjectionTest, DatasetToListWalksEveryRow)
{
    run("INSERT INTO test_util_literal VALUES (1, 'Sales,Support'), (2, 'Billing'), (3, 'support desk')");
    QSqlQuery query(db());
    ASSERT_TRUE(query.exec("SELECT id, v FROM test_util_literal ORDER BY id"));
    // Both outputs start with wrong values to show that the call replaces them, even when nothing
    // matches: the last call leaves 0 and an empty text.
    int nCount = -1;
    QString sResult = "stale";
    EXPECT_TRUE(TUtil::DatasetToList(query, "v", "support", false, u',', "id", nCount, sResult));
    EXPECT_EQ(nCount, 2);
    EXPECT_EQ(sResult, "1, 3");
    // The query was already walked to its end by the call before, so this match in row 1 shows
    // that each call starts again from the first row.
    EXPECT_TRUE(TUtil::DatasetToList(query, "v", "SALES", true, u',', "id", nCount, sResult));
    EXPECT_EQ(sResult, "1");
    EXPECT_FALSE(TUtil::DatasetToList(query, "v", "nobody", true, u',', "id", nCount, sResult));
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(sResult, "");
}

} // namespace
