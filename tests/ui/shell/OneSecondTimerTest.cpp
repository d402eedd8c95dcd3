#include "TimerFixture.h"

#include "core/db/RunQuerySQLThread.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/time/ServerTimeRead.h"
#include "core/util/time/DayCountDateTime.h"
#include "login/lock/LockWindows.h"
#include "platform/os/NestedLoop.h"
#include "ui/shell/reads/BackgroundReadThread.h"
#include "ui/shell/timers/OneSecondTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <stdexcept>

namespace {

class OneSecondTimerTest : public TimerFixture
{
protected:
    void SetUp() override
    {
        TimerFixture::SetUp();
        oneSecondTimer = std::make_unique<OneSecondTimer>(&timer, window.get());
        duration = new QLabel(window.get());
        duration->setObjectName(QStringLiteral("lblTelephonyCallInfoDuration"));
        MyLoginConf.tSYSData = QDate(2026, 3, 2);
        MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 3, 2), QTime(23, 59, 58));
        MyAppControl.MyTelephonyInfo.bInDND = true;
    }

    void StartCall(const QDateTime &start)
    {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.tSIPState = STATE_INCALL;
        tel.tCallStartTime = DayCountDateTime::fromQDateTime(start);
    }

    std::unique_ptr<OneSecondTimer> oneSecondTimer;
    QLabel *duration = nullptr;
};

TEST_F(OneSecondTimerTest, ServerClockFollowsTheSteadyClockNotTheTicksNorTheMachineClock)
{
    oneSecondTimer->Tick();
    EXPECT_EQ(MyLoginConf.tSYSDataHora, QDateTime(QDate(2026, 3, 2), QTime(23, 59, 58)));
    // A late tick loses nothing; a jump of the machine's clock moves nothing.
    nSteadyMs += 3500;
    now = now.addDays(-3);
    oneSecondTimer->Tick();
    EXPECT_EQ(MyLoginConf.tSYSDataHora, QDateTime(QDate(2026, 3, 3), QTime(0, 0, 1, 500)));
    // The login day stays the day of the login past midnight.
    EXPECT_EQ(MyLoginConf.tSYSData, QDate(2026, 3, 2));
    EXPECT_EQ(MyLoginConf.tSYSHora, QTime(0, 0, 1, 500));
    // A new login's value starts a new count.
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 4, 1), QTime(8, 0));
    nSteadyMs += 1000;
    oneSecondTimer->Tick();
    EXPECT_EQ(MyLoginConf.tSYSDataHora, QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
}

// The server's time is read with the login row and the loading goes on for a
// while before the first tick: the clock counts from the read, not the tick.
TEST_F(OneSecondTimerTest, ServerClockCountsFromTheMomentTheLoginRowWasRead)
{
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 4, 1), QTime(8, 0));
    ServerTimeRead::Mark();
    nSteadyMs += 4000;
    oneSecondTimer->Tick();
    EXPECT_EQ(MyLoginConf.tSYSDataHora, QDateTime(QDate(2026, 4, 1), QTime(8, 0, 4)));
    // The moment is taken once: a value written later without a read counts from its tick.
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 4, 2), QTime(9, 0));
    nSteadyMs += 1000;
    oneSecondTimer->Tick();
    EXPECT_EQ(MyLoginConf.tSYSDataHora, QDateTime(QDate(2026, 4, 2), QTime(9, 0)));
}

TEST_F(OneSecondTimerTest, CallAlarmsFireAtOrPastTheirSecondOncePerCall)
{
    MyLoginConf.bAlarmeAtendimentoAct = true;
    MyLoginConf.nAlarmeAtendimento1Tmp = 30;
    MyLoginConf.sAlarmeAtendimento1Msg = QStringLiteral("30s");
    MyLoginConf.nAlarmeAtendimento2Tmp = 60;
    MyLoginConf.sAlarmeAtendimento2Msg = QStringLiteral("60s");
    MyLoginConf.nAlarmeAtendimento3Tmp = 60;
    MyLoginConf.sAlarmeAtendimento3Msg = QStringLiteral("60s again");
    StartCall(now);
    // Seconds read at each tick: 30 is skipped by a late tick; 60 twice.
    const std::vector<std::pair<int, QStringList>> ticks{
        {29, {}},
        {31, {QStringLiteral("30s")}},
        {32, {QStringLiteral("30s")}},
        {61, {QStringLiteral("30s"), QStringLiteral("60s")}},
        {62, {QStringLiteral("30s"), QStringLiteral("60s")}},
    };
    const QDateTime start = now;
    for (const auto &[nSeconds, expected] : ticks) {
        now = start.addSecs(nSeconds);
        oneSecondTimer->Tick();
        EXPECT_EQ(TrayTexts(), expected) << nSeconds;
    }
    // A new call has its alarms again.
    notifier.trayMessages.clear();
    StartCall(now);
    now = now.addSecs(30);
    oneSecondTimer->Tick();
    EXPECT_EQ(TrayTexts(), QStringList{QStringLiteral("30s")});
}

// Past a day the duration shows from 00:00:00 again; the call's count and its
// limit go on counting.
TEST_F(OneSecondTimerTest, CallDurationAndLimitCountPastMidnightAndPastADay)
{
    ops.HangUp = [this](bool, bool, TGenericDisconnected_OPT tBy) {
        calls.append(QStringLiteral("hangup:") + QString::number(tBy));
        return true;
    };
    SetTimerOperations(ops);
    StartCall(now.addSecs(-(25 * 3600 + 5)));
    oneSecondTimer->Tick();
    EXPECT_EQ(duration->text(), QStringLiteral("01:00:05"));
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.nCallDuration, 25 * 3600 + 5);

    MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.nMaxCallTime = 24 * 3600;
    oneSecondTimer->Tick();
    EXPECT_EQ(calls, QStringList{QStringLiteral("hangup:0")});
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.nMaxCallTime, 0);
    EXPECT_EQ(TrayTexts(), QStringList{QStringLiteral(
                               "6028 - A duração limite para esta chamada foi atingida, esta chamada será encerrada.")});
}

TEST_F(OneSecondTimerTest, TimerIsOffDuringItsStepsAndBackOnAfterAFailingStep)
{
    int nNested = 0;
    bool bInStep = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (bInStep)
            ++nNested;
    });
    ops.HangUp = [&](bool, bool, TGenericDisconnected_OPT) -> bool {
        bInStep = true;
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        bInStep = false;
        throw std::runtime_error("lock window failed");
    };
    SetTimerOperations(ops);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_DIAL_BUSY;
    MyAppControl.MyTelephonyInfo.nErrorCount = 5;
    timer.start(0);
    oneSecondTimer->Tick();
    EXPECT_EQ(nNested, 0);
    EXPECT_TRUE(timer.isActive());
    // The failing step did not stop the rest of the tick.
    MyAppInfo.bIsRunning = false;
    oneSecondTimer->Tick();
    EXPECT_EQ(MyAppInfo.nTimesToClose, 1);
    timer.stop();
}

TEST_F(OneSecondTimerTest, FinishedReadIsBuiltOnceAndItsUpdatingFlagCleared)
{
    Record(ops.ReadSecondStep[static_cast<int>(TReadSecondStep::CallHistory)], QStringLiteral("call history"));
    Record(ops.ReadSecondStep[static_cast<int>(TReadSecondStep::ContactsList)], QStringLiteral("contacts"));
    SetTimerOperations(ops);
    MyLoginConf.bFoneExibirHistorico = true;
    MyLoginConf.bContactsAct = true;
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    history.MyCallHistory.bUpdating = true;
    contacts.bUpdatingList = true;
    oneSecondTimer->Tick();
    EXPECT_TRUE(calls.isEmpty());

    history.MyCallHistory.bReadyToRead = true;
    contacts.bReadyToGetList = true;
    oneSecondTimer->Tick();
    oneSecondTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("call history"), QStringLiteral("contacts")}));
    EXPECT_FALSE(history.MyCallHistory.bUpdating);
    // The list operation's own second step clears its updating flag.
    EXPECT_TRUE(contacts.bUpdatingList);
    EXPECT_FALSE(contacts.bReadyToGetList);
}

TEST_F(OneSecondTimerTest, ReadWhoseThreadEndsWithoutItsRowsLetsTheModuleReadAgain)
{
    const auto waitUntil = [](const std::function<bool()> &done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    const std::vector<std::pair<const char *, std::function<bool()>>> cases{
        {"no rows", [] { return false; }},
        {"exception", []() -> bool { throw std::runtime_error("connection lost"); }},
    };
    for (const auto &[sName, query] : cases) {
        TReadFlags flags;
        ASSERT_TRUE(BackgroundReadThread::Start(flags, query)) << sName;
        EXPECT_TRUE(waitUntil([&flags] { return !flags.bUpdating; })) << sName;
        EXPECT_FALSE(flags.bReadyToRead) << sName;
    }

    TReadFlags flags;
    std::atomic<bool> release = false;
    ASSERT_TRUE(BackgroundReadThread::Start(flags, [&release] {
        while (!release)
            QThread::yieldCurrentThread();
        return true;
    }));
    EXPECT_FALSE(BackgroundReadThread::Start(flags, [] { return true; }));
    release = true;
    EXPECT_TRUE(waitUntil([&flags] { return static_cast<bool>(flags.bReadyToRead); }));
    EXPECT_TRUE(flags.bUpdating);
}

// The expired-pause lock window opens inside a tick; while it is up the
// timer's later ticks run inside it (the clocks, the ring, the reads).
// A question open over the lead (its save's, its delete's) holds the lead's
// dial countdown where it stands; once answered, the countdown goes on from there.
TEST_F(OneSecondTimerTest, TheLeadsDialCountdownStandsStillWhileABoxIsOpen)
{
    MyLoginConf.bLeadsAct = true;
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
    TLeadsViewDynamicState &view = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
    view.bAutoDialTimer = true;
    view.nAutoDialTimeout = 60;
    view.nAutoDialProgressPos = 5;
    {
        const NestedLoop question;
        oneSecondTimer->Tick();
        oneSecondTimer->Tick();
        EXPECT_EQ(view.nAutoDialProgressPos, 5);
    }
    oneSecondTimer->Tick();
    EXPECT_EQ(view.nAutoDialProgressPos, 6);
    MyLoginConf.bLeadsAct = false;
}

TEST_F(OneSecondTimerTest, TicksGoOnWhileTheExpiredPauseLockWindowIsOpen)
{
    QTemporaryDir folder;
    MyAppInfo.sAppFilePath = folder.path() + QLatin1Char('/');
    const int nIntervalBefore = MyConfigInfo.nDatabaseRecInterval;
    // The lock's dashboard write finds no database here: it gives up at once.
    MyConfigInfo.nDatabaseRecInterval = 1;
    TPauseControl &pause = MyAppControl.MyPauseControl;
    pause.tState = PAUSE_PAUSED;
    pause.bPauseActMaxTime = true;
    pause.tPauseMaxTime = 60;
    pause.tDuration = 120;
    int nTicks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++nTicks;
        oneSecondTimer->Tick();
    });
    int nTicksInside = -1;
    SetLockWindows({{}, [&](TLockApp_OPT) {
                        const int nBefore = nTicks;
                        const QDeadlineTimer deadline(5000);
                        while (nTicks < nBefore + 3 && !deadline.hasExpired())
                            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                        nTicksInside = nTicks - nBefore;
                        return LockWindowResult::Released;
                    }, {}});
    timer.setInterval(5);
    oneSecondTimer->Tick();
    SetLockWindows({});
    timer.stop();
    TRunQuerySQLThread::WaitForAll(5000);
    MyConfigInfo.nDatabaseRecInterval = nIntervalBefore;
    MyAppInfo.sAppFilePath.clear();
    EXPECT_GE(nTicksInside, 3);
    EXPECT_FALSE(pause.bPauseExpiredTimeWindow);
}

} // namespace
