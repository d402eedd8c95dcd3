/*
 * Checks that selects sent as one batch are later served from the rows already fetched, and that
 * reads go back to the database otherwise. Send takes the statement texts, and each later ReadList
 * asks with a text of its own. The rows are changed between the two steps, so the "-new" suffix
 * shows where a result came from.
 */
#include "ConfigFixture.h"

#include "config/statements/ReadAhead.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlQuote.h"

namespace {

using ReadAheadTest = ConfigFixture;

struct AheadNoteList {
    int nCount = -1;
    TBidimensionalStringArray vTable;

    // Hands out pointers to this object's own members, so the object must outlive the read that
    // fills them. RowColumn makes the table row first.
    ListTarget Target()
    {
        return {QStringLiteral("MyProbe"), QStringLiteral("vProbe"), {{QStringLiteral("note")}}, ListLayout::RowColumn,
                &nCount, &vTable};
    }
};

// The outer lambda copies the text because the builder runs later; the inner one may refer to that
// copy.
StatementRun ProbeSelect(const QString &sSQL)
{
    return {QStringLiteral("GetProbe"), [sSQL] { return BuildStatement(QStringLiteral("SetSQLProbe"), {}, [&] { return sSQL; }); }};
}

QStringList AheadNotes(const QString &sSQL)
{
    AheadNoteList list;
    if (ReadList(ProbeSelect(sSQL), list.Target()) != 0)
        return {QStringLiteral("read failed")};
    QStringList vNotes;
    for (const QStringList &vRow : list.vTable)
        vNotes << vRow.value(0);
    return vNotes;
}

// Each read of the batch takes the rows of its own select, though a builder
// gave no text before it; a select after one that fails is read from the
// database when its turn comes; once the batch is dropped every read asks the
// database again.
TEST_F(ReadAheadTest, EachReadTakesItsOwnSelectsRowsUntilTheBatchIsDropped)
{
    const QString sMarker = QStringLiteral("ahead-") + IdText(0);
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('%1a', 'a1'), "
                                   "('%1a', 'a2'), ('%1b', 'b1'), ('%1c', 'c1')")
                        .arg(sMarker),
                    QStringLiteral("DELETE FROM tovi_kytagent_dev_datatalk WHERE marker LIKE '%1%'").arg(sMarker));
    // Sending and reading must produce identical text, as it is all that tells one probe from
    // another.
    const auto select = [&](const char *sWhich) {
        return QStringLiteral("SELECT note FROM tovi_kytagent_dev_datatalk WHERE marker = ") +
               SqlQuote::text(sMarker + QLatin1String(sWhich)) + QStringLiteral(" ORDER BY id;");
    };
    // The failing select stands before c, so c gets no rows from the batch and is read fresh.
    ReadAhead::Send({select("a"), QString(), select("b"), QStringLiteral("SELECT note FROM no_such_table"), select("c")});
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_kytagent_dev_datatalk SET note = CONCAT(note, '-new') WHERE marker "
                                    "LIKE '%1%'")
                         .arg(sMarker)));

    EXPECT_EQ(AheadNotes(select("b")), (QStringList{QStringLiteral("b1")}));
    EXPECT_EQ(AheadNotes(select("a")), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    EXPECT_EQ(AheadNotes(select("c")), (QStringList{QStringLiteral("c1-new")}));
    // Only b and a came from the batch.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Rows read ahead.")).size(), 2);

    ReadAhead::Drop();
    EXPECT_EQ(AheadNotes(select("a")), (QStringList{QStringLiteral("a1-new"), QStringLiteral("a2-new")}));
}

} // namespace
