/*
 * Filters and formats log lines, queues them in one ring per channel, and runs one writer thread
 * per channel to append them to day files. WriteLog puts an accepted line in the GENERAL ring and,
 * where the channel's own rule allows, in that channel's ring too. Opening clears the rings before
 * lines are accepted; stopping refuses new lines before it ends the writers. WriteLogNow uses
 * neither rings nor threads and appends in the caller's thread, so it does not depend on that
 * order.
 */
#include "core/log/Logger.h"
#include "core/log/LogLevelOn.h"

#include "core/log/LogRings.h"
#include "core/log/LoggerThread.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "platform/os/EventDoor.h"
#include "platform/os/OwnerOnly.h"
#include "platform/ui/notices/Notifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <utility>

namespace {

struct ChannelInfo {
    QLatin1StringView sFilePrefix;
    QLatin1StringView sNoticeName;
    QLatin1StringView sThreadName;
};

// Indexed by channel number, as are MyLogFifo and lastNoticeAt, so the rows must stay in the order
// of TLogChannel.
constexpr std::array<ChannelInfo, nLogChannels> channels{{
    {QLatin1StringView("GENERAL_"), QLatin1StringView("GENERAL"), QLatin1StringView("TExecLoggerGeneralThread")},
    {QLatin1StringView("APP_"), QLatin1StringView("LOG_TYPE_APP"), QLatin1StringView("TExecLoggerAppThread")},
    {QLatin1StringView("VALIDATE_"), QLatin1StringView("LOG_TYPE_VALIDATE"),
     QLatin1StringView("TExecLoggerValidateThread")},
    {QLatin1StringView("HELPERSQL_"), QLatin1StringView("LOG_TYPE_HELPERSQL"),
     QLatin1StringView("TExecLoggerHelperSQLThread")},
    {QLatin1StringView("DATATALK_"), QLatin1StringView("DATATALK"), QLatin1StringView("TExecLoggerDataTalkThread")},
    {QLatin1StringView("INTEGRATOR_"), QLatin1StringView("INTEGRATOR"),
     QLatin1StringView("TExecLoggerIntegratorThread")},
    {QLatin1StringView("NAVIGATE_"), QLatin1StringView("NAVIGATE"), QLatin1StringView("TExecLoggerNavigateThread")},
    {QLatin1StringView("DTMF_"), QLatin1StringView("DTMF"), QLatin1StringView("TExecLoggerDTMFThread")},
    {QLatin1StringView("SIP_"), QLatin1StringView("SIP"), QLatin1StringView("TExecLoggerSIPThread")},
}};

std::atomic<bool> ringsOpen{false};
// Owns the writer threads. A QThread must not be destroyed while it runs, so StopLoggers waits for
// each one before it clears the vector.
std::vector<std::unique_ptr<TExecLoggerThread>> writers;
// The Log folder of rings that OpenLoggers opened and whose writers have not
// started yet.
QString sWritersDueFolder;

// Milliseconds of the monotonic clock at each ring's last full-ring notice.
std::array<std::atomic<qint64>, nLogChannels> lastNoticeAt{};
QElapsedTimer &monotonic()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

// A full ring is told to the agent once a second at most, and always from the
// user-interface thread's event loop, so no thread ever blocks on the box.
void NoticeFullRing(int nRing, int nRefused)
{
    // The added 1000 keeps now above 0 from the timer's first moment, because a stored 0 means
    // that no notice was given yet. After a notice at 1000, a refusal at 1999 stays silent and one
    // at 2000 is told.
    const qint64 now = monotonic().elapsed() + 1000;
    qint64 last = lastNoticeAt[static_cast<std::size_t>(nRing)].load();
    if (last != 0 && now - last < 1000)
        return;
    // When several threads have read the same last value, one swaps in its own time and goes on;
    // the others find the value changed and leave, so a single notice is posted.
    if (!lastNoticeAt[static_cast<std::size_t>(nRing)].compare_exchange_strong(last, now))
        return;
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    const QString sText = QStringLiteral("FIFO FULL (") + channels[static_cast<std::size_t>(nRing)].sNoticeName +
                          QStringLiteral(") - ") + QString::number(nRefused);
    EventDoor::Post([sText] { Notifier::Instance().ShowMessage(Notifier::MessageKind::Plain, Tr(untTranslate::PROGRAM_TITLE), sText); });
}

QLatin1StringView LevelName(int nLevel)
{
    switch (nLevel) {
    case LOG_LEVEL_ERROR:
        return QLatin1StringView("ERROR");
    case LOG_LEVEL_WARNING:
        return QLatin1StringView("WARNING");
    case LOG_LEVEL_NOTICE:
        return QLatin1StringView("NOTICE");
    case LOG_LEVEL_INTENSIVE:
        return QLatin1StringView("INTENSIVE");
    default:
        return QLatin1StringView("VERBOSE");
    }
}

QString LevelDigits(int nLevel)
{
    // Widened to 64 bits first, since the smallest int has no positive counterpart in an int.
    // Level 3 gives 003, 99 gives 099 and -5 gives -005.
    const QString digits = QString::number(qAbs(static_cast<qint64>(nLevel))).rightJustified(3, QLatin1Char('0'));
    return nLevel < 0 ? QLatin1Char('-') + digits : digits;
}

// "[hh:mm:ss] " of the local time. Converting to local time is the costly part
// of a log call, so each thread does it once a second.
QString TimeHead()
{
    // Starts at -1, which no present time yields, so a thread's first call builds the text. Calls
    // at 5000 and 5999 ms both fall in second 5 and share it.
    thread_local qint64 nCachedSecond = -1;
    thread_local QString sCachedHead;
    const qint64 nSecond = Clock::CurrentMSecsSinceEpoch() / 1000;
    if (nSecond != nCachedSecond) {
        nCachedSecond = nSecond;
        sCachedHead = Clock::Now().time().toString(QStringLiteral("'['HH:mm:ss'] '"));
    }
    return sCachedHead;
}

} // namespace

QString FormatLogLine(const QString &sSender, int nLevel, const QString &sMessage)
{
    return TimeHead() + LevelName(nLevel) + QLatin1Char('[') + LevelDigits(nLevel) + QStringLiteral("] ") + sSender +
           QStringLiteral(": ") + sMessage;
}

bool PutLogLine(int nRing, const QString &sLine)
{
    int nRefused = 0;
    if (MyLogFifo[static_cast<std::size_t>(nRing)].Push(sLine, nRefused))
        return true;
    NoticeFullRing(nRing, nRefused);
    return false;
}

bool OpenLogRings()
{
    // Emptied before ringsOpen rises; done afterwards, this would also throw away lines that other
    // threads had just queued.
    for (auto &ring : MyLogFifo)
        ring.Clear();
    for (auto &last : lastNoticeAt)
        last = 0;
    ringsOpen = true;
    return true;
}

bool StartLogWriters(const QString &sLogDirectory)
{
    if (!MakeOwnerOnlyFolder(sLogDirectory))
        return false;
    for (std::size_t n = 0; n < channels.size(); ++n) {
        auto writer = std::make_unique<TExecLoggerThread>(
            MyLogFifo[n], LogFileWriter(sLogDirectory, channels[n].sFilePrefix), channels[n].sThreadName);
        writer->start(QThread::LowestPriority);
        writers.push_back(std::move(writer));
    }
    return true;
}

bool StartLoggers()
{
    try {
        return OpenLogRings() && StartLogWriters(TValidate::GetLogDirectory());
    } catch (...) {
        return false;
    }
}

bool OpenLoggers()
{
    try {
        const QString sFolder = TValidate::GetLogDirectory();
        if (!OpenLogRings() || !MakeOwnerOnlyFolder(sFolder))
            return false;
        sWritersDueFolder = sFolder;
        return true;
    } catch (...) {
        return false;
    }
}

void StartLogWriting()
{
    try {
        // The exchange empties the folder name before the writers start, so a second call, such as
        // the one in StopLoggers, does not start a second set.
        if (!sWritersDueFolder.isEmpty())
            StartLogWriters(std::exchange(sWritersDueFolder, QString()));
    } catch (...) {
        // The lines wait in their rings.
    }
}

void StopLoggers()
{
    // Lines queued by a program that ends before its writers started are written too.
    StartLogWriting();
    ringsOpen = false;
    // All writers are asked before the first is awaited, so they finish side by side and not one
    // after another.
    for (auto &writer : writers)
        writer->RequestStop();
    for (auto &writer : writers)
        writer->wait();
    writers.clear();
}

void WriteLogNow(const QString &sSender, int nType, int nLevel, const QString &sMessage)
{
    try {
        if (nType < LOG_TYPE_APP || nType > LOG_TYPE_DATATALK ||
            nLevel > std::atomic_ref(MyConfigInfo.nLogVerbose).load(std::memory_order_relaxed))
            return;
        const QByteArray line = LogFileWriter::Encode(FormatLogLine(sSender, nLevel, sMessage));
        const QString sFolder = TValidate::GetLogDirectory();
        // A new LogFileWriter remembers no earlier file, so each append goes to the file of the
        // current day. An APP line lands in the GENERAL_ file and the APP_ file.
        for (const int nRing : {int(LOG_TYPE_GENERAL), nType})
            LogFileWriter(sFolder, channels[static_cast<std::size_t>(nRing)].sFilePrefix).Append(line, false);
    } catch (...) {
        // Logging never fails its caller.
    }
}

namespace {

// The channels of the login's four log switches: any switch on sends their
// lines to the general log, each its own switch to its own file.
std::array<bool, 4> LogSwitches()
{
    return {MyLoginConf.bLogIntegratorAct, MyLoginConf.bLogNavigateAct, MyLoginConf.bLogDTMFAct,
            MyLoginConf.bLogSIPAct};
}

} // namespace

bool LogLevelOn(int nType, int nLevel)
{
    if (!ringsOpen.load(std::memory_order_relaxed) || !MyAppInfo.bIsRunning.load(std::memory_order_relaxed))
        return false;
    // The level filter covers channels 1 to 4 only. Channels 5 to 8 ignore nLevel and pass when at
    // least one of the four switches is on; GENERAL, as 0, fits neither range and is refused.
    if (nType >= LOG_TYPE_APP && nType <= LOG_TYPE_DATATALK)
        return nLevel <= std::atomic_ref(MyConfigInfo.nLogVerbose).load(std::memory_order_relaxed);
    const std::array<bool, 4> switches = LogSwitches();
    return nType >= LOG_TYPE_INTEGRATOR && nType <= LOG_TYPE_SIP &&
           std::find(switches.begin(), switches.end(), true) != switches.end();
}

void WriteLog(const QString &sSender, int nType, int nLevel, const QString &sMessage)
{
    if (!LogLevelOn(nType, nLevel))
        return;
    try {
        const QString sLine = FormatLogLine(sSender, nLevel, sMessage);
        PutLogLine(LOG_TYPE_GENERAL, sLine);
        // LogLevelOn has already limited nType to 1 to 8, so the subtraction stays within 0 to 3.
        // With only the DTMF switch on, a SIP line reads switch 3, finds it off and goes to
        // GENERAL alone.
        if (nType <= LOG_TYPE_DATATALK || LogSwitches()[static_cast<std::size_t>(nType - LOG_TYPE_INTEGRATOR)])
            PutLogLine(nType, sLine);
    } catch (...) {
        // A line that cannot be built or stored is dropped; logging never fails its caller.
    }
}
