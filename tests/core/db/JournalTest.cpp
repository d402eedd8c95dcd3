#include "DataTalkFixture.h"

#include "core/db/QuerySQLErrorFile.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/QuerySQLErrorLine.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

TEST(QuerySQLErrorLine, ReadsAreRecognisedByTheirFirstWord)
{
    const std::vector<std::pair<QString, bool>> cases{
        {"select * from t", true},
        {"    SELECT 1", true},
        {"     SELECT 1", false},
        {"INSERT INTO t (a) SELECT a FROM u", false},
        {" UPDATE t SET a = 1", false},
    };
    for (const auto &[sText, bRead] : cases)
        EXPECT_EQ(QuerySQLErrorLine::IsRead(sText), bRead) << sText.toStdString();
}

TEST(QuerySQLErrorLine, EveryStatementBecomesOneLineEndedBySemicolon)
{
    struct Case {
        QString sText;
        int nType;
        QString sLine;
    };
    const std::vector<Case> cases{
        {" UPDATE t SET a = 1", 0, " UPDATE t SET a = 1;"},
        {"UPDATE t SET a = 1;", 0, "UPDATE t SET a = 1;"},
        {"UPDATE t SET a = 1 ;  \r\n", 0, "UPDATE t SET a = 1 ;"},
        {"UPDATE t SET a = 'x;y'", 0, "UPDATE t SET a = 'x;y';"},
        {"INSERT INTO t (a)\r\n  VALUES\t('l1\r\nl2')", 0, "INSERT INTO t (a) VALUES ('l1\\r\\nl2');"},
        {"UPDATE t SET a = 'a  b\tc'    WHERE id = 1", 0, "UPDATE t SET a = 'a  b\tc' WHERE id = 1;"},
        {"UPDATE t SET a = 'it''s\nx', b = \"q\nr\"", 0, "UPDATE t SET a = 'it''s\\nx', b = \"q\\nr\";"},
        {"UPDATE t SET a = 'back\\\nslash \\' still'", 0, "UPDATE t SET a = 'back\\nslash \\' still';"},
        {"UPDATE t -- why\nSET a = 1 # also\nWHERE b = 2", 0, "UPDATE t SET a = 1 WHERE b = 2;"},
        {"UPDATE t SET a = 1 /* keep\nme */", 0, "UPDATE t SET a = 1 /* keep me */;"},
        {"UPDATE t SET a = 'l1\r\nl2'", 1, "UPDATE t SET a = 'l1'+NCHAR(13)+N''+NCHAR(10)+N'l2';"},
        {"UPDATE t SET a = 'it''s' --no blank needed\nWHERE b = 2", 1, "UPDATE t SET a = 'it''s' WHERE b = 2;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuerySQLErrorLine::Format(c.sText, c.nType), c.sLine) << c.sText.toStdString();
}

class JournalTest : public DataTalkFixture
{
protected:
    QString FilePath() const { return QuerySQLErrorFile::FileName(TValidate::GetQuerySQLErrorDirectory()); }
};

TEST_F(JournalTest, WritesOneUtf8LinePerWriteAndSkipsReads)
{
    SaveSQLQuery(QStringLiteral("select * from t"));
    SaveSQLQuery(QStringLiteral("UPDATE t SET a = 'ação'"));
    SaveSQLQuery(QStringLiteral("INSERT INTO t (a)\nVALUES ('x')"));
    EXPECT_EQ(JournalLines(),
              QStringList({QStringLiteral("UPDATE t SET a = 'ação';"), QStringLiteral("INSERT INTO t (a) VALUES ('x');")}));
}

TEST_F(JournalTest, WhatWaitsAtCloseDownIsWrittenAndLaterStatementsToo)
{
    constexpr int nStatements = 500;
    for (int n = 0; n < nStatements; ++n)
        SaveSQLQuery(QStringLiteral("DELETE FROM t WHERE id = ") + QString::number(n));
    StopQuerySQLErrorJournal();
    SaveSQLQuery(QStringLiteral("DELETE FROM t WHERE id = ") + QString::number(nStatements));
    const QStringList lines = JournalLines();
    ASSERT_EQ(lines.size(), nStatements + 1);
    for (int n = 0; n <= nStatements; ++n)
        EXPECT_EQ(lines[n], QStringLiteral("DELETE FROM t WHERE id = ") + QString::number(n) + QLatin1Char(';'));
}

TEST_F(JournalTest, WriterSurvivesAFailedAppendAndTriesAgain)
{
    // A folder where the file should be makes every append fail.
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    SaveSQLQuery(QStringLiteral("UPDATE t SET a = 1"));
    QThread::msleep(400);
    ASSERT_TRUE(QDir(FilePath()).removeRecursively());
    SaveSQLQuery(QStringLiteral("UPDATE t SET a = 2"));
    for (int n = 0; n < 100 && !QFile::exists(FilePath()); ++n)
        QThread::msleep(20);
    EXPECT_EQ(JournalLines(), QStringList({QStringLiteral("UPDATE t SET a = 1;"), QStringLiteral("UPDATE t SET a = 2;")}));
}

TEST_F(JournalTest, FullRingDropsTheNewestWithANotice)
{
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    constexpr int nStatements = 4000;
    for (int n = 0; n < nStatements; ++n)
        SaveSQLQuery(QStringLiteral("DELETE FROM t WHERE id = ") + QString::number(n));
    QCoreApplication::processEvents();
    ASSERT_FALSE(notifier->messages.isEmpty());
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("FIFO FULL (SaveSQLQuery) - ")));

    ASSERT_TRUE(QDir(FilePath()).removeRecursively());
    const QStringList lines = JournalLines();
    EXPECT_GE(lines.size(), 1999);
    EXPECT_LT(lines.size(), nStatements);
    // The ring holds the first 1999 for sure; what follows depends on when the
    // writer took its batch, but nothing comes twice or out of order.
    int nPrevious = -1;
    for (int n = 0; n < lines.size(); ++n) {
        const QString sPrefix = QStringLiteral("DELETE FROM t WHERE id = ");
        ASSERT_TRUE(lines[n].startsWith(sPrefix) && lines[n].endsWith(QLatin1Char(';'))) << lines[n].toStdString();
        const int nId = lines[n].mid(sPrefix.size()).chopped(1).toInt();
        if (n < 1999) {
            ASSERT_EQ(nId, n);
        }
        ASSERT_GT(nId, nPrevious);
        nPrevious = nId;
    }
}

TEST_F(JournalTest, JournalLineReplaysAsTheSameStatement)
{
    const QString sValue = QStringLiteral("a;b\r\nc  d\te 'q' \\ end\n");
    QString sLiteral = sValue;
    sLiteral.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString sStatement = QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note)\r\n  VALUES ('") +
                               sMarker + QStringLiteral("',\r\n\t'") + sLiteral + QStringLiteral("')");

    MyConfigInfo.nDatabasePort = ClosedPort();
    DatabaseConnection down;
    DatabaseQuery failed;
    failed.SetSQL(sStatement);
    ASSERT_FALSE(dtmDataTalk->Execute(down, failed, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER, false));
    const QStringList lines = JournalLines();
    ASSERT_EQ(lines.size(), 1);

    MyConfigInfo.nDatabasePort = DatabasePort();
    DatabaseConnection up;
    DatabaseQuery replay;
    replay.SetSQL(lines[0]);
    ASSERT_TRUE(dtmDataTalk->Execute(up, replay, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER, false));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT note FROM tovi_kytagent_dev_datatalk WHERE marker = '") + sMarker +
                         QLatin1Char('\'')),
              sValue);
}

} // namespace
