/*
 * Exercises the shared path that the SQL helpers use: a StatementRun supplies the text, ReadList
 * copies rows into a ListTarget, and WriteStatement performs inserts and updates. The return codes
 * form the contract: 0 for success, -1 when no text could be built, -2 when the database fails and
 * -3 when there are no rows. Targets start with recognisable values, so a test can tell an
 * untouched list from an emptied one. Tests of a missing database point the configured port at a
 * closed one, and the log and journal are then read to see what was recorded.
 */
#include "ConfigFixture.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/lists/HelperSQLUsers.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"

#include <stdexcept>

namespace {

using StatementPatternTest = ConfigFixture;

// A list of the test's own rows of the data module's table, read through the shared executor.
struct ProbeList {
    // No read can produce a count of -1, so finding it afterwards proves that the target was left
    // alone; the "untouched" cell in vTable serves the same purpose.
    int nCount = -1;
    TBidimensionalStringArray vTable{{QStringLiteral("untouched")}};

    ListTarget Target(ListLayout tLayout = ListLayout::ColumnRow, bool bKeepColumns = false)
    {
        // The target points at this object's own members, so the ProbeList must stay alive until
        // the read is over. The two names label the columns in the log dump.
        return {QStringLiteral("MyProbe"), QStringLiteral("vProbe"),
                {{QStringLiteral("marker")}, {QStringLiteral("note")}}, tLayout, &nCount, &vTable, bKeepColumns};
    }
};

StatementRun Select(const QString &sSQL)
{
    // The outer lambda copies sSQL because it runs after Select has returned. The inner one may
    // use a reference, as it captures the outer lambda's copy.
    return {QStringLiteral("GetProbe"), [sSQL] { return BuildStatement(QStringLiteral("SetSQLProbe"), {}, [&] { return sSQL; }); }};
}

TEST_F(StatementPatternTest, ListReadCopiesEveryRowInTheListsOwnIndexOrder)
{
    // A marker of the test's own keeps rows written by other tests out of the result.
    const QString sMarker = QStringLiteral("cfg-") + IdText(0);
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('%1', 'a'), ('%1', NULL), ('%1', 'c')")
                        .arg(sMarker),
                    QStringLiteral("DELETE FROM tovi_kytagent_dev_datatalk WHERE marker = '%1'").arg(sMarker));
    // Ordered by id, the order of insertion, because the checks below depend on exact row
    // positions.
    const QString sSQL = QStringLiteral("SELECT marker, note FROM tovi_kytagent_dev_datatalk WHERE marker = ") +
                         SqlQuote::text(sMarker) + QStringLiteral(" ORDER BY id");

    ProbeList byColumn;
    ASSERT_EQ(ReadList(Select(sSQL), byColumn.Target()), 0);
    EXPECT_EQ(byColumn.nCount, 3);
    ASSERT_EQ(byColumn.vTable.size(), 2);
    // The NULL note becomes an empty text and keeps its place, so index 2 is still the third row
    // in both columns.
    EXPECT_EQ(byColumn.vTable[1], (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));

    ProbeList byRow;
    ASSERT_EQ(ReadList(Select(sSQL), byRow.Target(ListLayout::RowColumn)), 0);
    // With RowColumn the outer index is the row: three rows of two cells, where the first layout
    // gave two columns of three.
    ASSERT_EQ(byRow.vTable.size(), 3);
    EXPECT_EQ(byRow.vTable[2], (QStringList{sMarker, QStringLiteral("c")}));

    // The same cell seen in both layouts: the note of the third row is [1, 2] by column and [2, 1]
    // by row. The dump follows the list's own index order.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyProbe.vProbe[1, 2]note::c\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyProbe.vProbe[2, 1]note::c\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("After Get all Values and Set to the Containers.")).isEmpty());
}

TEST_F(StatementPatternTest, ListWithoutRowsGivesMinusThreeAndAnEmptyList)
{
    const QString sSQL = QStringLiteral("SELECT marker, note FROM tovi_kytagent_dev_datatalk WHERE marker = 'never-written'");
    ProbeList dropped;
    EXPECT_EQ(ReadList(Select(sSQL), dropped.Target()), -3);
    EXPECT_EQ(dropped.nCount, 0);
    EXPECT_TRUE(dropped.vTable.isEmpty());

    ProbeList kept;
    // With bKeepColumns the two columns remain as empty lists, so a caller may still index them;
    // without it the table is empty altogether.
    EXPECT_EQ(ReadList(Select(sSQL), kept.Target(ListLayout::ColumnRow, true)), -3);
    EXPECT_EQ(kept.vTable, (TBidimensionalStringArray{{}, {}}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("WARNING[001] THelperSQL.GetProbe: Error, Zero Fields Found.")).isEmpty());
}

struct FailingRead {
    const char *sName;
    const char *sSQL;
};

// Combines the database fixture with a parameter, so that each failing statement runs as a
// separate test with a clean ProbeList.
class StatementFailureTest : public ConfigFixture, public ::testing::WithParamInterface<FailingRead>
{};

TEST_P(StatementFailureTest, FailedStatementGivesMinusTwoAndLeavesTheTargetAlone)
{
    ProbeList list;
    EXPECT_EQ(ReadList(Select(QString::fromLatin1(GetParam().sSQL)), list.Target()), -2);
    // The failure is noticed before the target is cleared, so a list loaded earlier survives a
    // failed refresh. That differs from -3, which empties it.
    EXPECT_EQ(list.nCount, -1);
    EXPECT_EQ(list.vTable, (TBidimensionalStringArray{{QStringLiteral("untouched")}}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.GetProbe: Error during Query Execution Process.")).isEmpty());
    // The database's own message, with the statement, is in the data module's log.
    EXPECT_FALSE(LogLinesWith(QString::fromLatin1(GetParam().sSQL)).filter(QStringLiteral("ERROR[000]")).isEmpty());
}

// Three ways for the server to refuse a statement: an unknown table, an unknown column and
// incomplete syntax. The names become part of the test names, where GoogleTest accepts no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Statements, StatementFailureTest,
    ::testing::Values(FailingRead{"MissingTable", "SELECT marker, note FROM tovi_no_such_table"},
                      FailingRead{"MissingColumn", "SELECT marker, no_such_column AS note FROM tovi_kytagent_dev_datatalk"},
                      FailingRead{"BrokenText", "SELECT marker, note FROM tovi_kytagent_dev_datatalk WHERE"}),
    [](const auto &param) { return std::string(param.param.sName); });

TEST_F(StatementPatternTest, BuilderExceptionGivesEmptyTextAndMinusOneWithoutConnecting)
{
    // With the port closed, an attempt to connect would end in -2. Getting -1 shows that the empty
    // text stops the read earlier.
    MyConfigInfo.nDatabasePort = ClosedPort();
    ProbeList list;
    const StatementRun run{QStringLiteral("GetProbe"), [] {
                               // The return type is spelled out because a lambda that only throws
                               // would otherwise be deduced as returning void.
                               return BuildStatement(QStringLiteral("SetSQLProbe"), {}, []() -> QString {
                                   throw std::invalid_argument("'x' is not a valid integer value");
                               });
                           }};
    EXPECT_EQ(ReadList(run, list.Target()), -1);
    EXPECT_EQ(list.nCount, -1);
    EXPECT_FALSE(
        LogLinesWith(QStringLiteral("THelperSQL.SetSQLProbe: Error: 'x' is not a valid integer value during SQL Text Set."))
            .isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.GetProbe: Error, Empty SQL Text Received.")).isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Connect")).isEmpty());
}

TEST_F(StatementPatternTest, DatabaseDownGivesMinusTwoAndJournalsWrites)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    // Any non-zero count will do; it must still be there after the failed read.
    MyUsersConf.nTotalUsers = 7;
    EXPECT_EQ(THelperSQL::GetUsersConf(), -2);
    EXPECT_EQ(MyUsersConf.nTotalUsers, 7);

    const QString sInsert =
        QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('cfg-down-%1', 'x')").arg(Id(0));
    const StatementRun run{QStringLiteral("InsertProbe"), [&] { return sInsert; }};
    // The third argument is false, so the write runs in the foreground and its failure reaches the
    // caller as -2.
    EXPECT_EQ(WriteStatement(run, 1, false, WriteWording::Insert), -2);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.InsertProbe: Error during Query Execution Process.")).isEmpty());
    // The write is kept in the journal with a closing semicolon added to the text that was passed
    // in.
    EXPECT_TRUE(JournalLines().contains(sInsert + QLatin1Char(';')));
}

TEST_F(StatementPatternTest, InsertReadsTheNewIdOnItsOwnConnectionOnlyWhenAsked)
{
    const QString sMarker = QStringLiteral("cfg-id-") + IdText(0);
    // DO 0 changes nothing in MySQL. It is there to register the cleanup, since the inserts
    // themselves go through WriteStatement.
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_kytagent_dev_datatalk WHERE marker = '%1'").arg(sMarker));
    const StatementRun run{QStringLiteral("InsertProbe"), [&] {
                               return QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker) VALUES (") +
                                      SqlQuote::text(sMarker) + QLatin1Char(')');
                           }};
    QString sId = QStringLiteral("untouched");
    EXPECT_EQ(WriteStatement(run, 1, false, WriteWording::Insert, false, &sId), 0);
    // The pointer was passed but the flag before it is false, so the id is not read and the
    // caller's text stays as it was.
    EXPECT_EQ(sId, QStringLiteral("untouched"));

    EXPECT_EQ(WriteStatement(run, 1, false, WriteWording::Insert, true, &sId), 0);
    // Both inserts carry the same marker, so the highest id belongs to the second one.
    EXPECT_EQ(sId, QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_kytagent_dev_datatalk WHERE marker = '%1'").arg(sMarker)));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("sResultLastInsertID::") + sId).isEmpty());
    // Two foreground inserts, two lines.
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.InsertProbe: After Insert Values.")).size(), 2);

    // A background write is handed over and counts as done.
    EXPECT_EQ(WriteStatement(run, 1, true, WriteWording::Insert), 0);
    // The 0 above means only that the write was accepted, so the thread has to finish before the
    // rows are counted: two foreground inserts and this one make three.
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_datatalk WHERE marker = '%1'").arg(sMarker)),
              QStringLiteral("3"));
}

TEST_F(StatementPatternTest, StatementCarryingASecretIsLoggedProtectedAndNeverJournaled)
{
    const QString sSecret = QStringLiteral("s3cr3t-") + IdText(0);
    // The last member lists the texts to hide, which have to be given by whoever builds the
    // statement.
    const StatementRun run{QStringLiteral("UpdateProbe"),
                           [&] {
                               return QStringLiteral("UPDATE tovi_kytagent_dev_datatalk SET note = ") +
                                      SqlQuote::text(sSecret) + QStringLiteral(" WHERE marker = 'never-written'");
                           },
                           TARGET_DATABASE_MASTER,
                           {sSecret}};
    // No row has this marker, so nothing is changed; an update that touches no row still counts as
    // success.
    EXPECT_EQ(WriteStatement(run, 2, false, WriteWording::Update), 0);
    // The replacement keeps the quotes and the rest of the statement, so the log line stays
    // readable.
    EXPECT_EQ(LogLinesWith(QStringLiteral("SET note = 'protected' WHERE")).size(), 1);

    MyConfigInfo.nDatabasePort = ClosedPort();
    // Repeated with the database down because a failed write is the case that normally goes to the
    // journal, and its error is logged as well. The secret must appear in neither.
    EXPECT_EQ(WriteStatement(run, 2, false, WriteWording::Update), -2);
    EXPECT_TRUE(LogLinesWith(sSecret).isEmpty());
    EXPECT_TRUE(JournalLines().filter(sSecret).isEmpty());
}

TEST_F(StatementPatternTest, CheckConnectionAnswersWhetherTheMasterAnswers)
{
    EXPECT_TRUE(THelperSQL::DatabaseCheckConnection(1));
    MyConfigInfo.nDatabasePort = ClosedPort();
    // The same call that succeeded above now fails for lack of a server, and it reports this by
    // returning false.
    EXPECT_FALSE(THelperSQL::DatabaseCheckConnection(2));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.DatabaseCheckConnection: After Check Database Connection.")).isEmpty());
}

TEST_F(StatementPatternTest, LastInsertIdTextIsTheFixedOne)
{
    // Compared character by character, with the tab and the runs of blanks, so tidying the spacing
    // of the statement would fail here.
    EXPECT_EQ(THelperSQL::SetSQLGetLastInsertID(),
              QStringLiteral("SELECT              \t LAST_INSERT_ID() ;                   "));
}

} // namespace
