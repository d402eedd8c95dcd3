/*
 * Checks that a log dump which runs out of memory costs nothing but its own text. The first test
 * hands ValueDump callbacks that throw std::bad_alloc; the second lets the dump callback of a
 * ReadRecord run throw and checks the copied value, the result and the log lines around it.
 */
#include "ConfigFixture.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/ValueDump.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <new>

namespace {

using ValueDumpTest = ConfigFixture;

TEST_F(ValueDumpTest, PartThatCannotBeAppendedBecomesTooLongAndLaterPartsFollow)
{
    ValueDump dump;
    dump.Append([] { return QStringLiteral("row 0;"); });
    dump.Append([]() -> QString { throw std::bad_alloc(); });
    dump.Append([] { return QStringLiteral("row 2;"); });
    // The marker replaces the text gathered so far, so "row 0;" is gone, while "row 2;" is
    // appended behind it.
    EXPECT_EQ(dump.Lines(), QStringList{QStringLiteral("Too long...row 2;")});

    ValueDump ofLines;
    ofLines.AddLines([]() -> QStringList { throw std::bad_alloc(); });
    EXPECT_EQ(ofLines.Lines(), QStringList{QStringLiteral("Too long...")});

    // A callback still run at this level would leave "Too long..." behind, so the empty result
    // shows that it was skipped.
    MyConfigInfo.nLogVerbose = LOG_LEVEL_VERBOSE;
    ValueDump unwanted;
    unwanted.Append([]() -> QString { throw std::bad_alloc(); });
    EXPECT_TRUE(unwanted.Lines().isEmpty());
}

TEST_F(ValueDumpTest, FailingDumpLeavesTheCopyAndItsResultAlone)
{
    QString sCopied;
    RecordTarget target;
    target.copy = [&sCopied](const QSqlQuery &row) { sCopied = row.value(0).toString(); };
    target.dump = []() -> QString { throw std::bad_alloc(); };
    const StatementRun run{QStringLiteral("GetProbeRecord"), [] {
                               return BuildStatement(QStringLiteral("SetSQLProbeRecord"), {},
                                                     [] { return QStringLiteral("SELECT 'copied' AS v"); });
                           }};

    EXPECT_EQ(ReadRecord(run, target), 0);

    EXPECT_EQ(sCopied, QStringLiteral("copied"));
    // The marker sits inside the usual message, so the log keeps its normal sequence of lines.
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.GetProbeRecord: Containers and Values Received(Too long...)")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.GetProbeRecord: After Get all Values and Set to the Containers.")).size(), 1);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("ERROR[000] THelperSQL.GetProbeRecord")).isEmpty());
}

} // namespace
