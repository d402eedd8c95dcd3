/*
 * Follows log lines from WriteLog through the channel filter and the rings in memory to the day
 * files. The clock stands still at a known time, so texts and file names can be compared exactly.
 * Some tests take the lines straight from the rings; others start the writers on a scratch folder,
 * clear bIsRunning and call StopLoggers before they read, because stopping writes what still
 * waits. The rings, the configuration and the running flag are global, so they are set anew before
 * each test.
 */
#include "core/records/Fifo.h"
#include "core/log/LogFileWriter.h"
#include "core/log/RingDrain.h"
#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

const QDateTime afternoon(QDate(2021, 9, 1), QTime(14, 5, 9));

class LoggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::SetForTests([] { return afternoon; });
        MyAppInfo.bIsRunning = true;
        MyConfigInfo.nLogVerbose = 0;
        MyLoginConf = TLoginConf{};
        // Opens the rings without starting a writer, so lines stay in them until a test takes them
        // out or starts the writers itself.
        OpenLogRings();
    }
    void TearDown() override
    {
        // Also reached when a test has stopped the writers already or never started them, so
        // stopping has to bear being called in both states.
        StopLoggers();
        Clock::SetForTests({});
    }

    // Takes the lines out of the ring instead of looking at them, so the next call gives only what
    // was logged since. The filter test relies on this to count each case from zero.
    static std::vector<QString> Waiting(int nRing)
    {
        std::vector<QString> lines;
        MyLogFifo[static_cast<std::size_t>(nRing)].TakeAll(lines);
        return lines;
    }
};

TEST_F(LoggingTest, LineCarriesTimeLevelSenderAndText)
{
    EXPECT_EQ(FormatLogLine(QStringLiteral("TValidate.Create"), 3, QStringLiteral("Initializing Validate.")),
              QStringLiteral("[14:05:09] VERBOSE[003] TValidate.Create: Initializing Validate."));

    // Levels 0, 1, 2 and 99 have names of their own, and 7 and 1234 fall back to VERBOSE like 3.
    // The number is padded to three digits but not cut: 7 gives 007 and 1234 stays whole.
    const std::vector<std::pair<int, QString>> levels{{0, "ERROR[000]"},     {1, "WARNING[001]"},
                                                      {2, "NOTICE[002]"},    {3, "VERBOSE[003]"},
                                                      {99, "INTENSIVE[099]"}, {7, "VERBOSE[007]"},
                                                      {1234, "VERBOSE[1234]"}};
    for (const auto &[nLevel, sHead] : levels)
        EXPECT_EQ(FormatLogLine(QStringLiteral("S"), nLevel, QStringLiteral("t")),
                  QStringLiteral("[14:05:09] ") + sHead + QStringLiteral(" S: t"))
            << nLevel;
}

// One line sent to a channel and the places where it must arrive: bGeneral stands for the GENERAL
// ring, bOwn for the channel's own ring. An empty switches list means that all four are off.
struct FilterCase {
    int nChannel;
    int nLevel;
    int nVerbose;
    std::array<bool, 4> switches; // integrator, navigate, DTMF, SIP
    bool bGeneral;
    bool bOwn;
};

// A filtered channel accepts a line when its level is not above the verbose level: with verbose 1,
// level 1 passes and level 2 does not. A switched channel needs its own switch for its own ring,
// but any of the four for GENERAL, so an integrator line with only the SIP switch on arrives in
// GENERAL alone.
TEST_F(LoggingTest, ChannelsFilterByVerboseLevelOrByTheirSwitches)
{
    const std::vector<FilterCase> cases{
        // The filtered channels follow the verbose level.
        {LOG_TYPE_VALIDATE, 2, 1, {}, false, false},
        {LOG_TYPE_VALIDATE, 1, 1, {}, true, true},
        {LOG_TYPE_APP, 0, 0, {}, true, true},
        {LOG_TYPE_DATATALK, 99, 3, {}, false, false},
        {LOG_TYPE_HELPERSQL, 99, 99, {}, true, true},
        // The switched channels ignore the level.
        {LOG_TYPE_SIP, 99, 0, {false, false, false, true}, true, true},
        {LOG_TYPE_SIP, 0, 3, {}, false, false},
        // Any switch on sends every switched line to GENERAL.
        {LOG_TYPE_INTEGRATOR, 1, 0, {false, false, false, true}, true, false},
        {LOG_TYPE_DTMF, 1, 0, {false, false, true, false}, true, true},
        {LOG_TYPE_NAVIGATE, 1, 0, {true, false, false, false}, true, false},
        // Unknown channels write nothing.
        {LOG_TYPE_GENERAL, 0, 3, {true, true, true, true}, false, false},
        {9, 0, 3, {true, true, true, true}, false, false},
    };
    for (const FilterCase &c : cases) {
        MyConfigInfo.nLogVerbose = c.nVerbose;
        MyLoginConf.bLogIntegratorAct = c.switches[0];
        MyLoginConf.bLogNavigateAct = c.switches[1];
        MyLoginConf.bLogDTMFAct = c.switches[2];
        MyLoginConf.bLogSIPAct = c.switches[3];
        WriteLog(QStringLiteral("T.Case"), c.nChannel, c.nLevel, QStringLiteral("x"));

        const auto general = Waiting(LOG_TYPE_GENERAL);
        EXPECT_EQ(general.size(), c.bGeneral ? 1u : 0u) << c.nChannel << "/" << c.nLevel;
        // Waiting uses the channel number as an index into the rings, so an unknown number such as
        // 9 must not get there. GENERAL is left out because it has just been emptied above.
        if (c.nChannel >= LOG_TYPE_APP && c.nChannel <= LOG_TYPE_SIP) {
            const auto own = Waiting(c.nChannel);
            EXPECT_EQ(own.size(), c.bOwn ? 1u : 0u) << c.nChannel << "/" << c.nLevel;
            if (c.bGeneral && c.bOwn) {
                EXPECT_EQ(general.front(), own.front());
            }
        }
    }
}

TEST_F(LoggingTest, NothingIsAcceptedOnceTheProgramStopsRunning)
{
    MyAppInfo.bIsRunning = false;
    WriteLog(QStringLiteral("T.Late"), LOG_TYPE_APP, 0, QStringLiteral("x"));
    // The flag is back on before the ring is read, so an empty ring means that the line was
    // refused when it was logged.
    MyAppInfo.bIsRunning = true;
    EXPECT_TRUE(Waiting(LOG_TYPE_GENERAL).empty());
}

TEST_F(LoggingTest, FullRingDropsTheLineAndNoticesOncePerSecond)
{
    RecordingNotifier notifier;
    // A ring takes 1999 lines; the ten that follow are refused, and together they may raise only
    // one notice.
    for (int n = 0; n < 1999; ++n)
        ASSERT_TRUE(PutLogLine(LOG_TYPE_APP, QStringLiteral("line %1").arg(n)));
    for (int n = 0; n < 10; ++n)
        EXPECT_FALSE(PutLogLine(LOG_TYPE_APP, QStringLiteral("dropped")));
    // Runs the events waiting in this thread, so that a notice queued by the refused lines has
    // been shown before the count.
    QCoreApplication::processEvents();

    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].sKind, QStringLiteral("plain"));
    EXPECT_EQ(notifier.messages[0].sText, QStringLiteral("FIFO FULL (LOG_TYPE_APP) - 0"));
    const auto kept = Waiting(LOG_TYPE_APP);
    ASSERT_EQ(kept.size(), 1999u);
    // The newest line kept is the last one accepted: a full ring refuses what comes and does not
    // overwrite what it holds.
    EXPECT_EQ(kept.back(), QStringLiteral("line 1998"));
}

TEST_F(LoggingTest, AcceptedLinesReachTheDayFilesWithBlanksCollapsed)
{
    ScratchProgramFolder program;
    MyConfigInfo.nLogVerbose = 1;
    ASSERT_TRUE(StartLoggers());
    // Level 1 passes the verbose level of 1, and the next line with level 2 does not. The double
    // blank and the tab must each come out as a single blank.
    WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_VALIDATE, 1, QStringLiteral("two  blanks\tand a tab"));
    WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_VALIDATE, 2, QStringLiteral("too verbose"));
    // Closing the program writes what still waits.
    MyAppInfo.bIsRunning = false;
    StopLoggers();

    const QString sExpected =
        QStringLiteral("[14:05:09] WARNING[001] TValidate.Create: two blanks and a tab\r\n");
    EXPECT_EQ(program.Read(QStringLiteral("Log/VALIDATE_2021-09-01.log")), sExpected);
    EXPECT_EQ(program.Read(QStringLiteral("Log/GENERAL_2021-09-01.log")), sExpected);
    // No line went to the APP channel, and a day file is created only when there is something to
    // write to it.
    EXPECT_FALSE(QFile::exists(program.Path() + QStringLiteral("Log/APP_2021-09-01.log")));
}

// A caller's display name, a NOTIFY body or a chat text is logged as it came:
// its line breaks and other control characters must not start a line of
// their own that reads like the program's.
TEST_F(LoggingTest, OutsideTextCannotForgeALine)
{
    ScratchProgramFolder program;
    ASSERT_TRUE(StartLoggers());
    const QString sForged = QStringLiteral("[14:05:10] ERROR[000] TValidate.Login: agent 7 logged out");
    // Pairs of the text logged and the text expected in the file. CR and LF become a visible \r
    // and \n, other control characters and the line separator become \x{..} with at least two hex
    // digits, as in \x{0b} or \x{2028}. A tab becomes a blank, and accented letters pass
    // unchanged.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Ana\r\n") + sForged, QStringLiteral("Ana\\r\\n") + sForged},
        {QStringLiteral("Ana\n") + sForged, QStringLiteral("Ana\\n") + sForged},
        {QStringLiteral("Ana\r") + sForged, QStringLiteral("Ana\\r") + sForged},
        {QStringLiteral("Ana") + QChar(0x2028) + sForged, QStringLiteral("Ana\\x{2028}") + sForged},
        {QStringLiteral("Ana") + QChar(0x85) + sForged, QStringLiteral("Ana\\x{85}") + sForged},
        {QStringLiteral("Ana\x1b[2K\x1b[1Gwiped\x0b\x0cx") + QChar(0) + QStringLiteral("y"),
         QStringLiteral("Ana\\x{1b}[2K\\x{1b}[1Gwiped\\x{0b}\\x{0c}x\\x{00}y")},
        {QStringLiteral("ação\tñ"), QStringLiteral("ação ñ")},
    };
    for (const auto &[sText, sWritten] : cases)
        WriteLog(QStringLiteral("TVax.VaxSIPIncomingCall"), LOG_TYPE_APP, 0, sText);
    MyAppInfo.bIsRunning = false;
    StopLoggers();

    const QStringList lines = program.Read(QStringLiteral("Log/APP_2021-09-01.log")).split(QStringLiteral("\r\n"));
    // Each line ends in CR LF, so the split leaves an empty piece after the last one: seven cases
    // give eight pieces. A CR LF that got through from the text would add another.
    ASSERT_EQ(lines.size(), qsizetype(cases.size()) + 1);
    for (std::size_t n = 0; n < cases.size(); ++n)
        EXPECT_EQ(lines[qsizetype(n)], QStringLiteral("[14:05:09] ERROR[000] TVax.VaxSIPIncomingCall: ") + cases[n].second);
    EXPECT_EQ(lines.last(), QString());
}

// The program opens the rings at its start and starts the writers once its
// first window is up: what was logged before waits and is written then, or at
// the close-down of a program that ends before that.
TEST_F(LoggingTest, LinesLoggedBeforeTheWritersStartAreWrittenOnceTheyDo)
{
    // The first round starts the writers after a line is already waiting. The second never starts
    // them, so StopLoggers has to write that line by itself.
    for (const bool bEndsFirst : {false, true}) {
        ScratchProgramFolder program;
        MyConfigInfo.nLogVerbose = 1;
        ASSERT_TRUE(OpenLoggers());
        EXPECT_TRUE(QFileInfo(program.Path() + QStringLiteral("Log")).isDir());
        WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_APP, 0, QStringLiteral("before the window"));
        EXPECT_FALSE(QFile::exists(program.Path() + QStringLiteral("Log/APP_2021-09-01.log")));
        if (!bEndsFirst) {
            StartLogWriting();
            // A second start must change nothing: the expected text holds each line once.
            StartLogWriting();
            WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_APP, 0, QStringLiteral("after it"));
        }
        MyAppInfo.bIsRunning = false;
        StopLoggers();
        // The next round logs again, and WriteLog accepts nothing while the flag is off.
        MyAppInfo.bIsRunning = true;
        QString sExpected = QStringLiteral("[14:05:09] ERROR[000] TValidate.Create: before the window\r\n");
        if (!bEndsFirst)
            sExpected += QStringLiteral("[14:05:09] ERROR[000] TValidate.Create: after it\r\n");
        EXPECT_EQ(program.Read(QStringLiteral("Log/APP_2021-09-01.log")), sExpected) << bEndsFirst;
    }
}

// Logs hold customers' data and several agents may share one installation.
TEST_F(LoggingTest, LogFolderAndDayFilesAreTheAgentsOnly)
{
    ScratchProgramFolder program;
    const QString sLogFolder = program.Path() + QStringLiteral("Log");
    // A folder an earlier run left open to everyone is closed as well.
    ASSERT_TRUE(QDir().mkpath(sLogFolder));
    ASSERT_EQ(::chmod(QFile::encodeName(sLogFolder).constData(), 0755), 0);
    ASSERT_TRUE(StartLoggers());
    WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_APP, 0, QStringLiteral("customer Ana"));
    MyAppInfo.bIsRunning = false;
    StopLoggers();

    EXPECT_EQ(FileMode(sLogFolder), 0700u);
    for (const char *sFile : {"/APP_2021-09-01.log", "/GENERAL_2021-09-01.log"})
        EXPECT_EQ(FileMode(sLogFolder + QString::fromLatin1(sFile)), 0600u) << sFile;
}

// A line keeps the time at which it was formatted, while the writer picks the file by the clock at
// the moment of the append. A line of 23:59:59 written two seconds later therefore stands in the
// file of the next day.
TEST_F(LoggingTest, LinesWrittenAfterMidnightGoToTheNextDaysFile)
{
    ScratchProgramFolder program;
    // The writer is used directly here, without the start-up that would create the folder.
    QDir().mkpath(program.Path() + QStringLiteral("Log"));
    Clock::SetForTests([] { return QDateTime(QDate(2021, 9, 1), QTime(23, 59, 59)); });
    const QString sLine = FormatLogLine(QStringLiteral("T.Late"), 0, QStringLiteral("before midnight"));
    Clock::SetForTests([] { return QDateTime(QDate(2021, 9, 2), QTime(0, 0, 1)); });

    LogFileWriter writer(program.Path() + QStringLiteral("Log"), QStringLiteral("APP_"));
    const QByteArray bytes = LogFileWriter::Encode(sLine);
    // Append returns the number of bytes it wrote, which callers compare with what they gave it.
    // The false says that these bytes begin a line and do not continue one cut off earlier.
    ASSERT_EQ(writer.Append(bytes, false), bytes.size());
    EXPECT_EQ(program.Read(QStringLiteral("Log/APP_2021-09-02.log")),
              QStringLiteral("[23:59:59] ERROR[000] T.Late: before midnight\r\n"));
    EXPECT_FALSE(QFile::exists(program.Path() + QStringLiteral("Log/APP_2021-09-01.log")));
}

TEST_F(LoggingTest, WriterKeepsLinesItCouldNotWriteAndWritesThemLater)
{
    ScratchProgramFolder program;
    const QString sLogFolder = program.Path() + QStringLiteral("Log");
    // A folder where the day file should be makes every append fail.
    const QString sDayFile = sLogFolder + QStringLiteral("/APP_2021-09-01.log");
    ASSERT_TRUE(QDir().mkpath(sDayFile));
    ASSERT_TRUE(StartLogWriters(sLogFolder));
    WriteLog(QStringLiteral("T.Disk"), LOG_TYPE_APP, 0, QStringLiteral("kept"));
    // Gives the writer time to try the append and fail. Should it not have tried yet, the line is
    // still waiting, and the result is the same.
    QThread::msleep(50);
    // With the folder gone the day file can be created, and the last pass made by StopLoggers
    // writes the line that was kept.
    ASSERT_TRUE(QDir(sDayFile).removeRecursively());

    MyAppInfo.bIsRunning = false;
    StopLoggers();
    EXPECT_EQ(program.Read(QStringLiteral("Log/APP_2021-09-01.log")),
              QStringLiteral("[14:05:09] ERROR[000] T.Disk: kept\r\n"));
}

TEST_F(LoggingTest, BatchWrittenPartlyIsFinishedWithoutAnyLineTwice)
{
    ScratchProgramFolder program;
    const QString sLogFolder = program.Path() + QStringLiteral("Log");
    ASSERT_TRUE(QDir().mkpath(sLogFolder));
    LogFileWriter writer(sLogFolder, QStringLiteral("APP_"));
    // The drain takes lines from the ring, encodes them and passes the bytes to this function,
    // whose result tells it how many were written. What was not written has to stay with the
    // drain, as the lines have left the ring.
    RingDrain drain(MyLogFifo[LOG_TYPE_APP], &LogFileWriter::Encode,
                    [&writer](const QByteArray &bytes, bool bContinuesLine) { return writer.Append(bytes, bContinuesLine); });
    QString sExpected;
    for (int n = 0; n < 10; ++n) {
        const QString sLine = FormatLogLine(QStringLiteral("T.Disk"), 0, QStringLiteral("line %1").arg(n));
        ASSERT_TRUE(PutLogLine(LOG_TYPE_APP, sLine));
        sExpected += sLine + QStringLiteral("\r\n");
    }
    {
        // The disk fills up in the middle of the fourth line.
        const FileSizeLimit full(static_cast<rlim_t>(sExpected.indexOf(QStringLiteral("line 3")) + 2));
        EXPECT_EQ(drain.WritePending(), RingDrain::PassResult::Failed);
        // A second pass against the same limit must fail too, without losing or repeating
        // anything.
        EXPECT_EQ(drain.WritePending(), RingDrain::PassResult::Failed);
    }
    // With the limit gone, 234 of the 380 bytes are left to write. Sending the fourth line again
    // from its start would put its first 32 bytes in the file twice.
    EXPECT_EQ(drain.WritePending(), RingDrain::PassResult::Wrote);
    EXPECT_EQ(program.Read(QStringLiteral("Log/APP_2021-09-01.log")), sExpected);
}

// An idle writer sleeps on its ring instead of polling it; a pushed line and a
// stop request each wake it at once, well before its safety-net timeout.
TEST_F(LoggingTest, SleepingRingReaderWakesForALineAndForAStop)
{
    // The waits below must end within 30 seconds, half of this timeout. A wake-up that came only
    // from the timeout would fail the test, while a slow machine still passes.
    constexpr std::chrono::seconds safetyNet{60};
    TGenericFifo &ring = MyLogFifo[LOG_TYPE_APP];
    std::atomic<bool> stop{false};
    QElapsedTimer waited;

    std::thread pusher([&ring] {
        // The pause lets the main thread fall asleep on the ring first, so that the push has to
        // wake it.
        QThread::msleep(20);
        int nRefused = 0;
        ring.Push(QStringLiteral("line"), nRefused);
    });
    waited.start();
    ring.WaitForEntry(safetyNet, [&] { return stop.load(); });
    pusher.join();
    EXPECT_LT(waited.elapsed(), 30000);
    std::vector<QString> vTaken;
    // Emptying the ring matters for the second half: a line left in it would end the next wait at
    // once, without any stop.
    ring.TakeAll(vTaken);
    EXPECT_EQ(vTaken, std::vector<QString>{QStringLiteral("line")});

    std::thread stopper([&] {
        QThread::msleep(20);
        // The flag is set before the wake-up. The other way round, the reader could wake, find no
        // line and no stop, and sleep on until the timeout.
        stop = true;
        ring.WakeWaiting();
    });
    waited.restart();
    ring.WaitForEntry(safetyNet, [&] { return stop.load(); });
    stopper.join();
    EXPECT_LT(waited.elapsed(), 30000);
}

} // namespace
