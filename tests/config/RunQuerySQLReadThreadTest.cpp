/*
 * Runs queries on a background thread through a small subclass of TRunQuerySQLReadThread and
 * watches what reaches a ProbeRecord. Start hands a statement and a thread factory to
 * StartQueryThread; the thread then works through the subclass's overrides to copy rows, dump them
 * to the log and raise the ready flag. Because this happens beside the test, results are awaited
 * with WaitFor or ThreadLogged before they are compared. The tests pin down which outcomes raise
 * the flag: rows, no rows and a failed query do, an exception while copying does not.
 */
#include "ConfigFixture.h"

#include "config/statements/RunQuerySQLReadThread.h"
#include "config/statements/StatementBuilder.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace {

// A module's record as a background read fills it.
struct ProbeRecord {
    // Starts with a known entry so that a test can tell a record that was cleared from one that
    // was never touched.
    QStringList vRows{QStringLiteral("old")};
    // Atomic, as is nDumps, because the test polls it while the read thread may be writing. vRows
    // has no such protection, so it is read only after the thread has signalled.
    std::atomic<bool> bReady = false;
    // Set before Start, so that the thread sees it without further synchronisation.
    bool bThrowWhileCopying = false;
    mutable std::atomic<int> nDumps = 0;
};

class TRunQuerySQL_Probe_Thread : public TRunQuerySQLReadThread
{
public:
    explicit TRunQuerySQL_Probe_Thread(ProbeRecord &target)
        : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_Probe_Thread")), record(target)
    {}

protected:
    void ResetTarget() override { record.vRows.clear(); }
    void CopyRows(QSqlQuery &rows, int) override
    {
        record.vRows.clear();
        while (rows.next())
            record.vRows.append(rows.value(0).toString());
        // Thrown after the copy, so the record already holds the new rows when the exception
        // leaves the method.
        if (record.bThrowWhileCopying)
            throw std::runtime_error("copy failed");
    }
    QString DumpTarget() const override
    {
        ++record.nDumps;
        return record.vRows.join(QLatin1Char(','));
    }
    void SetReady() override { record.bReady = true; }

private:
    // Held by reference: the record must outlive the thread, which is why the tests wait for the
    // thread's signal or log line before their local record goes out of scope.
    ProbeRecord &record;
};

class RunQuerySQLReadThreadTest : public ConfigFixture
{
protected:
    int Start(ProbeRecord &record, const QString &sSQL)
    {
        // The lambdas capture by reference, the statement text included, so they have to be called
        // before Start returns.
        return StartQueryThread(QStringLiteral("GetProbe"),
                                [&] { return BuildStatement(QStringLiteral("SetSQLProbe"), {}, [&] { return sSQL; }); },
                                TARGET_DATABASE_SLAVE, [&] { return new TRunQuerySQL_Probe_Thread(record); });
    }

    // Waits, serving the event loop, until the condition holds or five seconds pass.
    static bool WaitFor(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(5000);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // Evaluated once more after the loop, so a condition met during the last sleep still
        // counts despite the expired deadline.
        return condition();
    }

    bool ThreadLogged(const QString &sText)
    {
        // Waits rather than looking once, since the thread may write its line after the flag the
        // test has already seen.
        return WaitFor([&] { return !LogLinesWith(QStringLiteral("TRunQuerySQL_Probe_Thread.Execute: ") + sText).isEmpty(); });
    }
};

TEST_F(RunQuerySQLReadThreadTest, ThreadFillsTheRecordAndRaisesTheReadyFlag)
{
    ProbeRecord record;
    ASSERT_EQ(Start(record, QStringLiteral("SELECT login FROM tovi_work_colaborador_conf WHERE id IN (2, 3) ORDER BY id")), 0);
    // The flag is the signal that vRows is complete; comparing earlier would race with the copy.
    ASSERT_TRUE(WaitFor([&] { return record.bReady.load(); }));
    EXPECT_EQ(record.vRows, (QStringList{QStringLiteral("agente1"), QStringLiteral("agente2")}));
    EXPECT_TRUE(ThreadLogged(QStringLiteral("Finishing RunQuerySQL_Probe_Thread Process, this thread will be destroyed.")));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("TRunQuerySQL_Probe_Thread.Execute: Starting RunQuerySQL_Probe_Thread Process.")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Containers and Values Received(agente1,agente2)")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.GetProbe: After Query Thread creation.")).isEmpty());
}

// A list read's dump runs to tens of thousands of lines: below its level nobody builds it.
TEST_F(RunQuerySQLReadThreadTest, TheDumpIsBuiltOnlyWhenItsLevelIsWritten)
{
    const QString sSQL = QStringLiteral("SELECT login FROM tovi_work_colaborador_conf WHERE id = 2");
    MyConfigInfo.nLogVerbose = LOG_LEVEL_VERBOSE;
    ProbeRecord quiet;
    ASSERT_EQ(Start(quiet, sSQL), 0);
    // The finishing line is awaited first, so that a count of zero means the dump was skipped and
    // not merely that it had yet to come.
    ASSERT_TRUE(ThreadLogged(QStringLiteral("Finishing RunQuerySQL_Probe_Thread Process")));
    EXPECT_EQ(quiet.nDumps.load(), 0);

    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    ProbeRecord logged;
    ASSERT_EQ(Start(logged, sSQL), 0);
    // Exactly one dump is expected for one read.
    ASSERT_TRUE(WaitFor([&] { return logged.nDumps.load() == 1; }));
    EXPECT_TRUE(ThreadLogged(QStringLiteral("Containers and Values Received(agente1)")));
}

TEST_F(RunQuerySQLReadThreadTest, NoRowsAndFailuresStillRaiseTheReadyFlag)
{
    ProbeRecord empty;
    ASSERT_EQ(Start(empty, QStringLiteral("SELECT login FROM tovi_work_colaborador_conf WHERE id = -1")), 0);
    ASSERT_TRUE(WaitFor([&] { return empty.bReady.load(); }));
    // A query without rows clears the record, whereas the failed query below leaves "old"
    // standing. The flag is raised for both, so it says that the read is over, not that it
    // succeeded.
    EXPECT_TRUE(empty.vRows.isEmpty());
    EXPECT_TRUE(ThreadLogged(QStringLiteral("Error, Zero Fields Found.")));

    ProbeRecord failed;
    ASSERT_EQ(Start(failed, QStringLiteral("SELECT login FROM tovi_no_such_table")), 0);
    ASSERT_TRUE(WaitFor([&] { return failed.bReady.load(); }));
    EXPECT_EQ(failed.vRows, QStringList{QStringLiteral("old")});
    EXPECT_TRUE(ThreadLogged(QStringLiteral("Error during Query Execution Process.")));
}

TEST_F(RunQuerySQLReadThreadTest, ExceptionInTheBodyLeavesTheReadyFlagDown)
{
    ProbeRecord record;
    record.bThrowWhileCopying = true;
    // Start still returns 0: its result covers the handover, and what goes wrong later shows only
    // in the log and the flag.
    ASSERT_EQ(Start(record, QStringLiteral("SELECT login FROM tovi_work_colaborador_conf WHERE id = 2")), 0);
    EXPECT_TRUE(ThreadLogged(QStringLiteral("Error: copy failed during Thread Execution.")));
    EXPECT_FALSE(record.bReady.load());
}

TEST_F(RunQuerySQLReadThreadTest, EmptyTextStartsNoThread)
{
    ProbeRecord record;
    // Blanks alone count as empty text. The refusal happens in the caller, so the log is checked
    // without waiting.
    EXPECT_EQ(Start(record, QStringLiteral("  ")), -1);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.GetProbe: Error, Empty SQL Text Received.")).isEmpty());
}

} // namespace
