/*
 * Checks the journal that keeps SQL statements as text lines which can be run again later.
 * SaveSQLQuery hands a statement over, a background writer appends it to the journal file, and
 * StopQuerySQLErrorJournal writes out what still waits. The tests make appends fail, with a folder
 * in the file's place or a limit on file size, and then compare the lines read back: order,
 * completeness, no repeats. The close-down tests also follow refused statements into a second
 * journal and the log files.
 */
#include "DataTalkFixture.h"

#include "core/db/QuerySQLErrorCloseDown.h"
#include "core/db/QuerySQLErrorFile.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/QuerySQLErrorLine.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/os/Clock.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Case does not matter and up to four leading blanks are accepted; with five the text no longer
// counts as a read. A SELECT further on, as in INSERT ... SELECT, does not make a read either.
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
    // Outside quotes a run of white space shrinks to one blank; inside them blanks and tabs stay
    // and line breaks are rewritten. Type 0 writes them as backslash escapes, type 1 closes the
    // literal and joins NCHAR(13) and NCHAR(10). Line comments must go, since on a single line
    // they would swallow the rest of the statement; a block comment can stay. A backslash before a
    // real line break merges with it into one \n.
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

    // Saves n statements of one length and answers their journal lines.
    static QStringList SaveStatements(int nStatements)
    {
        QStringList lines;
        for (int n = 0; n < nStatements; ++n) {
            // Counting from 1000 keeps the id at four digits, so a line has 30 characters with its
            // semicolon and takes 32 bytes in the file with its line end. The size limits below
            // are reckoned in these 32 bytes.
            const QString sStatement = QStringLiteral("DELETE FROM t WHERE id = %1").arg(1000 + n);
            SaveSQLQuery(sStatement);
            lines.append(sStatement + QLatin1Char(';'));
        }
        return lines;
    }

    // The journal file's size once it stops growing.
    qint64 SettledSize() const
    {
        // No file size is -1, so the first reading can't pass for a repeat. Two equal readings
        // above zero, 60 ms apart, count as settled; after 50 rounds, about three seconds, the
        // last reading is returned as it is.
        qint64 nSize = -1;
        for (int n = 0; n < 50; ++n) {
            QThread::msleep(60);
            const qint64 nNow = QFileInfo(FilePath()).size();
            if (nNow == nSize && nNow > 0)
                break;
            nSize = nNow;
        }
        return nSize;
    }

    // The second journal, in a user folder of the test's own.
    QString SecondJournal() const { return QuerySQLErrorFile::FileName(SecondJournalFolder()); }
};

TEST_F(JournalTest, WritesOneUtf8LinePerWriteAndSkipsReads)
{
    SaveSQLQuery(QStringLiteral("select * from t"));
    SaveSQLQuery(QStringLiteral("UPDATE t SET a = 'ação'"));
    SaveSQLQuery(QStringLiteral("INSERT INTO t (a)\nVALUES ('x')"));
    // The read leaves no trace, and the line break between the INSERT's words has become a blank,
    // so two statements give two lines.
    EXPECT_EQ(JournalLines(),
              QStringList({QStringLiteral("UPDATE t SET a = 'ação';"), QStringLiteral("INSERT INTO t (a) VALUES ('x');")}));
}

// The journal holds the statements' SQL with customers' data in it.
TEST_F(JournalTest, JournalAndItsFolderAreTheAgentsOnly)
{
    SaveSQLQuery(QStringLiteral("UPDATE t SET nome = 'Ana'"));
    // Comes before the modes are checked: the file has to be written before it has a mode to ask
    // for.
    ASSERT_EQ(JournalLines(), QStringList{QStringLiteral("UPDATE t SET nome = 'Ana';")});
    EXPECT_EQ(FileMode(FilePath()), 0600u);
    EXPECT_EQ(FileMode(TValidate::GetQuerySQLErrorDirectory()), 0700u);
}

TEST_F(JournalTest, WhatWaitsAtCloseDownIsWrittenAndLaterStatementsToo)
{
    constexpr int nStatements = 500;
    for (int n = 0; n < nStatements; ++n)
        SaveSQLQuery(QStringLiteral("DELETE FROM t WHERE id = ") + QString::number(n));
    // Called with statements possibly still queued. Ids 0 to 499 must all come out in order, and
    // id 500, saved after the stop, must follow them in the same file.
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
    // Gives the writer time to run into the folder and fail at least once before the way is
    // cleared.
    QThread::msleep(400);
    ASSERT_TRUE(QDir(FilePath()).removeRecursively());
    SaveSQLQuery(QStringLiteral("UPDATE t SET a = 2"));
    // Waits up to two seconds for the writer to create the file by itself, which shows that it
    // kept the first statement and went on trying.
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
    // The notice is looked for only after pending events have run.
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
            // Up to id 1998 nothing may be missing, so line number and id agree; after that ids
            // may skip but must still rise.
            ASSERT_EQ(nId, n);
        }
        ASSERT_GT(nId, nPrevious);
        nPrevious = nId;
    }
}

TEST_F(JournalTest, JournalLineReplaysAsTheSameStatement)
{
    // Holds what could break a one-line journal or a literal: a semicolon, line breaks, a double
    // blank, a tab, quotes and a backslash.
    const QString sValue = QStringLiteral("a;b\r\nc  d\te 'q' \\ end\n");
    QString sLiteral = sValue;
    sLiteral.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString sStatement = QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note)\r\n  VALUES ('") +
                               sMarker + QStringLiteral("',\r\n\t'") + sLiteral + QStringLiteral("')");

    // With nothing listening on this port Execute fails, and the failed statement lands in the
    // journal.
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
    // The line is run just as it was read, semicolon included; the stored note must equal the
    // original value, line breaks and all.
    replay.SetSQL(lines[0]);
    ASSERT_TRUE(dtmDataTalk->Execute(up, replay, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER, false));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT note FROM tovi_kytagent_dev_datatalk WHERE marker = '") + sMarker +
                         QLatin1Char('\'')),
              sValue);
}

TEST_F(JournalTest, StatementsWrittenPartlyAreFinishedNotRepeated)
{
    constexpr int nStatements = 10;
    QStringList expected;
    {
        // The disk fills up in the middle of the third statement.
        const FileSizeLimit full(2 * 32 + 10);
        // The limit is 74 bytes: two whole lines and ten bytes of the third. Once it is lifted at
        // the end of the block, the writer has to go on from the eleventh byte; starting the third
        // line again would leave a fragment in front of it.
        expected = SaveStatements(nStatements);
        ASSERT_EQ(SettledSize(), 2 * 32 + 10);
    }
    EXPECT_EQ(JournalLines(), expected);
}

class JournalCloseDownTest : public JournalTest
{
protected:
    void SetUp() override
    {
        // The base comes first because folder is used below. The Log folder is made here so that
        // the close-down finds a place for its day files.
        JournalTest::SetUp();
        previousUserFolder = MyAppInfo.sUserHomePath;
        MyAppInfo.sUserHomePath = userFolder.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder->Path() + QStringLiteral("Log")));
    }
    void TearDown() override
    {
        // The user folder is put back last, so that whatever the base still does at its end sees
        // the test's own folder.
        JournalTest::TearDown();
        MyAppInfo.sUserHomePath = previousUserFolder;
    }

    // The lines the close-down wrote straight to the DATATALK day file, and the same in GENERAL's.
    QStringList CloseDownLogLines() const
    {
        const QString sDay = Clock::Now().date().toString(QStringLiteral("yyyy-MM-dd"));
        const QStringList lines = FileLines(folder->Path() + QStringLiteral("Log/DATATALK_") + sDay + QStringLiteral(".log"));
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_EQ(FileLines(folder->Path() + QStringLiteral("Log/GENERAL_") + sDay + QStringLiteral(".log")), lines);
        return lines;
    }

    QTemporaryDir userFolder;
    QString previousUserFolder;
};

TEST_F(JournalCloseDownTest, WhatTheJournalRefusesGoesToTheSecondJournalAndTheLogSaysWhere)
{
    // A folder where the journal file should be makes every append fail.
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    const QStringList saved = SaveStatements(3);
    StopQuerySQLErrorJournal();
    // Saved after the stop, this one goes to the second journal on its own and gets its own log
    // line, hence the counts 3 and 1. Its id is 1000 again, so the second journal ends with a
    // repeat of its first line: equal statements are not merged.
    const QStringList late = SaveStatements(1);

    EXPECT_EQ(FileLines(SecondJournal()), saved + late);
    const QString sLine = QStringLiteral("ERROR[000] TExecQuerySQLErrorThread.Execute: The journal ") + FilePath() +
                          QStringLiteral(" could not be written: %1 statement(s) written to ") + SecondJournal() +
                          QStringLiteral(" instead.");
    const QStringList logged = CloseDownLogLines();
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged[0].endsWith(sLine.arg(3))) << logged[0].toStdString();
    EXPECT_TRUE(logged[1].endsWith(sLine.arg(1))) << logged[1].toStdString();
}

TEST_F(JournalCloseDownTest, HalfWrittenStatementMovesWholeToTheSecondJournal)
{
    // The journal fills up in the middle of a statement and stays full; the
    // limit leaves room for the second journal and the log line.
    constexpr int nWhole = 128;
    QStringList saved;
    {
        // The limit is 4106 bytes: 128 lines and ten bytes of the 129th. The stop has to happen
        // inside this block, while the journal is still full.
        const FileSizeLimit full(nWhole * 32 + 10);
        saved = SaveStatements(nWhole + 7);
        ASSERT_EQ(SettledSize(), nWhole * 32 + 10);
        StopQuerySQLErrorJournal();
    }
    // The ten bytes of the 129th statement must not show up as a line here. That statement heads
    // the second journal in full, followed by the six never begun, and one log line counts all
    // seven.
    EXPECT_EQ(FileLines(FilePath()), saved.mid(0, nWhole));
    EXPECT_EQ(FileLines(SecondJournal()), saved.mid(nWhole));
    const QStringList logged = CloseDownLogLines();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].endsWith(QStringLiteral("7 statement(s) written to ") + SecondJournal() +
                                   QStringLiteral(" instead.")))
        << logged[0].toStdString();
}

} // namespace
