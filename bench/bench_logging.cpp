// WriteLog from 8 threads, 200,000 lines in all: first paced at 100,000 lines a
// second in total, then as fast as the threads can go. Prints accepted and
// dropped lines, lines per second and the caller's median and 99th-percentile
// cost of one call.

#include "core/records/Fifo.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/ui/notices/Notifier.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// 8 x 25,000 makes 200,000 lines, so the paced run lasts about two seconds at 100,000 lines a
// second.
constexpr int nThreads = 8;
constexpr int nLinesPerThread = 25000;

// Counts the full-ring notices instead of showing them.
class CountingNotifier : public Notifier
{
public:
    // Answers OK at once, so that no window holds up the run.
    int ShowMessage(MessageKind, const QString &, const QString &) override
    {
        ++notices;
        return ButtonOk;
    }
    void ShowTrayMessage(TrayKind, const QString &, const QString &, int) override {}
    int notices = 0;
};

// Counts line ends over all matching files of the folder, without its subfolders. It equals the
// number of log calls only while each logged text is a single line.
qint64 LinesInFiles(const QString &sFolder, const QString &sPrefix)
{
    qint64 nLines = 0;
    QDirIterator files(sFolder, {sPrefix + QStringLiteral("*.log")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        nLines += file.readAll().count('\n');
    }
    return nLines;
}

void Run(const char *sTitle, double dLinesPerSecond)
{
    // Each run gets an empty folder of its own, so the second count does not include the first
    // run's lines.
    QTemporaryDir program;
    MyAppInfo.sAppFilePath = program.path() + QLatin1Char('/');
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = 3;
    CountingNotifier notifier;
    Notifier::Install(&notifier);
    StartLoggers();

    // One vector per thread, and the outer one is not resized while they run, so the threads need
    // no lock to store their costs.
    std::vector<std::vector<double>> costs(nThreads);
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t) {
        threads.emplace_back([t, dLinesPerSecond, started, &costs] {
            const QString sSender = QStringLiteral("TBench.Thread%1").arg(t);
            // Each thread takes an eighth of the rate: 8 / 100,000 gives one line every 80 us. A
            // rate of 0 means no pacing.
            const double dInterval = dLinesPerSecond > 0 ? nThreads / dLinesPerSecond : 0;
            costs[static_cast<std::size_t>(t)].reserve(nLinesPerThread);
            for (int n = 0; n < nLinesPerThread; ++n) {
                if (dInterval > 0) {
                    const auto due = started + std::chrono::duration<double>(n * dInterval);
                    std::this_thread::sleep_until(due);
                }
                // Built before the clock is read, so that formatting the text is not counted as
                // the cost of WriteLog.
                const QString sText = QStringLiteral("line %1 of a benchmark run with a little text").arg(n);
                const auto before = std::chrono::steady_clock::now();
                WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_VERBOSE, sText);
                const auto after = std::chrono::steady_clock::now();
                costs[static_cast<std::size_t>(t)].push_back(std::chrono::duration<double, std::micro>(after - before).count());
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    // Taken before the loggers stop, so it gives the rate at which callers offered lines, not the
    // rate of writing them.
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    MyAppInfo.bIsRunning = false;
    StopLoggers();
    // Handles events still queued while the notifier is installed. The notifier is a local object,
    // so it must be taken out before Run returns.
    QCoreApplication::processEvents();
    Notifier::Install(nullptr);

    std::vector<double> all;
    for (const auto &c : costs)
        all.insert(all.end(), c.begin(), c.end());
    std::sort(all.begin(), all.end());
    const qint64 nWritten = LinesInFiles(program.path() + QStringLiteral("/Log"), QStringLiteral("APP_"));
    const qint64 nTotal = static_cast<qint64>(nThreads) * nLinesPerThread;
    // Dropped lines are the difference between offered and written. With 200,000 sorted costs, the
    // median is at index 100,000 and p99 at 198,000.
    std::printf("%s\n  lines offered %lld, written to APP %lld, dropped %lld (notices shown %d)\n"
                "  %.0f lines/s offered; caller cost median %.2f us, p99 %.2f us\n",
                sTitle, static_cast<long long>(nTotal), static_cast<long long>(nWritten),
                static_cast<long long>(nTotal - nWritten), notifier.notices, nTotal / dSeconds,
                all[all.size() / 2], all[all.size() * 99 / 100]);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Run("Paced at 100,000 lines/s in total (8 threads)", 100000);
    Run("Flat out (8 threads)", 0);
    return 0;
}
