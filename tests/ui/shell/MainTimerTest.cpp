/*
 * Drives the main timer's tick by hand and checks what it sets off: classifications, forced
 * closes, pause notices, proxy changes and chat requests. A tick stands for five seconds, reads
 * the server time and the settings from global records, and acts through a table of replaceable
 * operations. The tests fill that table, install it, arm an interval in MyControlTimer and then
 * count ticks or compare the recorded calls and tray messages. The fixture starts from a quiet
 * state, so that a test sees just the step it has armed.
 */
#include "TimerFixture.h"

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "login/pause/PauseWidgets.h"
#include "ui/shell/timers/MainTimer.h"
#include "ui/shell/timers/TimerStep.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

namespace {

class MainTimerTest : public TimerFixture
{
protected:
    void SetUp() override
    {
        TimerFixture::SetUp();
        mainTimer = std::make_unique<MainTimer>(&timer, window.get());
        // Waits inside a step are cut out and a close is merely counted, so a test neither sleeps
        // nor loses its window.
        mainTimer->SleepMs = [](int) {};
        mainTimer->CloseMainWindow = [this] { ++nClosed; };
        // One hour after the login with a maximum of ten, so the work-time check stays silent
        // unless a test moves the clock.
        MyLoginConf.tSYSData = QDate(2026, 3, 2);
        MyLoginConf.tSYSHora = QTime(9, 0, 0);
        MyLoginConf.tSYSDataHora = QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
        MyGenericInfo.tFirstLogin = QTime(8, 0).msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
        MyGenericInfo.tCurrentLogin = DayCountDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
        MyLoginConf.tEmpresaMaxWorkTime = QTime(10, 0);
        MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
    }

    // The server time is held three times over, as date, as time and as both. They are set
    // together here because different checks may read different ones.
    void SetServerTime(const QDateTime &server)
    {
        MyLoginConf.tSYSDataHora = server;
        MyLoginConf.tSYSData = server.date();
        MyLoginConf.tSYSHora = server.time();
    }

    // Ticks until the named operation is called; the tick number, or 0.
    int TicksUntil(const QString &sCall, int nMaxTicks)
    {
        // The calls are searched from the beginning, so a name recorded earlier would match on
        // tick 1. A test that reuses a name clears the calls first.
        for (int nTick = 1; nTick <= nMaxTicks; ++nTick) {
            mainTimer->Tick();
            if (calls.contains(sCall))
                return nTick;
        }
        // Zero can't be mistaken for a tick, as the count starts at 1, so an operation that is
        // never called fails the comparison.
        return 0;
    }

    // To be called after the test has filled ops, which is the order the tests keep.
    void Install() { SetTimerOperations(ops); }

    // One pause scheduled for the day and time, announced a minute ahead, while the agent is in another pause.
    static void ScheduleAnnouncedPause(const char *sDate, const char *sTime)
    {
        MyLoginConf.bScheduleWorktimeAct = false;
        MyLoginConf.bAlarmePausaAutoAct = true;
        MyLoginConf.sAlarmePausaAutoMsg = QStringLiteral("Pausa agendada em breve.");
        MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
        TPausas &pauses = MyPausasAgendadas;
        // The table is indexed by column first and by pause second, so [21][0] is the date and
        // [22][0] the time of the first pause.
        pauses.vPausa = TBidimensionalStringArray(31, QStringList{QString()});
        pauses.vPausa[1][0] = QStringLiteral("Ginástica");
        pauses.vPausa[17][0] = QStringLiteral("1");
        pauses.vPausa[21][0] = QString::fromLatin1(sDate);
        pauses.vPausa[22][0] = QString::fromLatin1(sTime);
        pauses.nTotalPausa = 1;
    }

    std::unique_ptr<MainTimer> mainTimer;
    int nClosed = 0;
};

TEST_F(MainTimerTest, SubTimerFiresOnTheTickItsPeriodGives)
{
    // A period fires on the tick numbered by its whole fives plus one: 10 s gives 10 / 5 + 1 = 3,
    // 37 s gives 7 + 1 = 8, and 1 s gives 0 + 1 = 1. This is why the tests arm an interval of 1
    // when a step is to run on the very next tick.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {10, 3}, {37, 8}, {60, 13}};
    for (const auto &[nSeconds, nTick] : cases) {
        int nCount = 0;
        int nFired = 0;
        for (int n = 1; n <= 20 && nFired == 0; ++n)
            if (TimerStep::SubTimerFires(nCount, nSeconds, 5000))
                nFired = n;
        EXPECT_EQ(nFired, nTick) << nSeconds << " s";

        // The same through the keep-alive step of a real tick.
        calls.clear();
        Record(ops.UnRegisterToProxy, QStringLiteral("unregister"));
        Install();
        // A fresh record also clears the running counts, which would otherwise carry over from the
        // period before and bring the call early.
        MyMainTimer.MyControlTimer = TControlTimer{};
        MyMainTimer.MyControlTimer.bKeepAliveEnabled = true;
        MyMainTimer.MyControlTimer.nKeepAliveInterval = nSeconds;
        MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
        EXPECT_EQ(TicksUntil(QStringLiteral("unregister"), 20), nTick) << nSeconds << " s";
    }
}

TEST_F(MainTimerTest, AfterAnswerPauseThenAutomaticClassification)
{
    struct Case {
        bool bPopup;
        QString sMessage;
        int nClassifiedAt;
        QString sNotice;
    };
    // Without a popup the 30 s run out on tick 7 and the call is classified at once. With one, a
    // further 20 s are granted; they need five ticks, the first being tick 7 itself, which gives
    // 11. The placeholder in the agent's text becomes the number of seconds, and a text of blanks
    // gives way to the built-in notice 6021.
    const std::vector<Case> cases{
        {false, {}, 7, {}},
        {true, QStringLiteral("Restam ${seg}{ segundos"), 11, QStringLiteral("Restam 20 segundos")},
        {true, QStringLiteral("   "), 11, QStringLiteral("6021 - Você tem 20 segundos para classificar esta ligação!")},
    };
    for (const Case &c : cases) {
        calls.clear();
        notifier.trayMessages.clear();
        ops.CallClassification = [this](const TCallClassificationParams &request) {
            calls.append(QStringLiteral("classify:") + request.sAgenteCod + QLatin1Char(':') +
                         QString::number(request.nAutoClassificationType));
            return true;
        };
        Install();
        MyMainTimer.MyControlTimer = TControlTimer{};
        MyLoginConf.sAgenteCod = QStringLiteral("1001");
        MyLoginConf.nPausaPosAtendimentoTimerTmp = 30;
        MyLoginConf.bPausaPosAtendimentoPopupAct = c.bPopup;
        MyLoginConf.nPausaPosAtendimentoPopupTmp = 20;
        MyLoginConf.sPausaPosAtendimentoPopupMsg = c.sMessage;
        MyMainTimer.MyControlTimer.bAfterAnswerPauseEnabled = true;

        EXPECT_EQ(TicksUntil(QStringLiteral("classify:1001:2"), 20), c.nClassifiedAt) << c.sMessage.toStdString();
        // The order counts too: the warning, where there is one, comes before the notice that the
        // call was classified.
        QStringList expected;
        if (!c.sNotice.isEmpty())
            expected.append(c.sNotice);
        expected.append(QStringLiteral("6022 - Chamada classificada automaticamente!"));
        EXPECT_EQ(TrayTexts(), expected);
        EXPECT_FALSE(MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled);
    }
}

TEST_F(MainTimerTest, AutomaticClassificationIsAnnouncedOnlyWhenItWasStored)
{
    // Kind 0 is an operation that succeeds, 1 one that fails, and 2 no operation installed at all.
    const std::vector<std::pair<int, bool>> cases{{0, true}, {1, false}, {2, false}};
    for (const auto &[nKind, bAnnounced] : cases) {
        notifier.trayMessages.clear();
        // Emptied on each round, so that for kind 2 the function of the round before is not left
        // in place.
        ops.CallClassification = {};
        if (nKind < 2)
            ops.CallClassification = [nKind](const TCallClassificationParams &) { return nKind == 0; };
        Install();
        MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled = true;
        MyMainTimer.MyControlTimer.nLastClassAutoTimeOut = 1;
        mainTimer->Tick();
        EXPECT_EQ(TrayTexts().contains(QStringLiteral("6022 - Chamada classificada automaticamente!")), bAnnounced)
            << nKind;
    }
}

// The announcement follows the chat's storing, also when the time-out's
// classification waited for one under way and was stored after it.
TEST_F(MainTimerTest, AChatWrapUpThatRanOutIsClassifiedForItsPositionAndAnnouncedWhenStored)
{
    MyLoginConf.bChatAct = true;
    const QString s9009 = QStringLiteral("9009 - Chat classificado automaticamente!");
    enum class Outcome { Stored, Refused, HeldThenStored };
    for (const Outcome outcome : {Outcome::Stored, Outcome::Refused, Outcome::HeldThenStored}) {
        notifier.trayMessages.clear();
        QList<int> vClassified;
        std::function<void()> held;
        // The callback reports the storing, while the return value says whether it has happened by
        // now. A held classification returns false like a refused one, and the two differ in that
        // its callback is kept and run later.
        ops.ChatAutoClassification = [&vClassified, &held, outcome](int nChatPos, std::function<void()> stored) {
            vClassified.append(nChatPos);
            if (outcome == Outcome::Stored)
                stored();
            if (outcome == Outcome::HeldThenStored)
                held = std::move(stored);
            return outcome == Outcome::Stored;
        };
        Install();
        MyMainTimer.MyControlTimer.bChatLastClassAutoTimeOutEnabled[3] = true;
        MyMainTimer.MyControlTimer.nChatLastClassAutoTimeOut[3] = 1;
        mainTimer->Tick();
        EXPECT_EQ(vClassified, QList<int>{3});
        // The time-out is switched off whatever the outcome, so a refused classification is not
        // tried again on the next tick.
        EXPECT_FALSE(MyMainTimer.MyControlTimer.bChatLastClassAutoTimeOutEnabled[3]);
        EXPECT_EQ(TrayTexts().count(s9009), outcome == Outcome::Stored ? 1 : 0);
        // Empty unless the outcome was held. For a held chat the count goes from 0 before this
        // call to 1 after it, and for a stored one it stays at 1, which also rules out a second
        // notice.
        if (held)
            held();
        EXPECT_EQ(TrayTexts().count(s9009), outcome == Outcome::Refused ? 0 : 1);
    }
}

TEST_F(MainTimerTest, AChatWrapUpPauseThatRunsOutFlagsItsPosition)
{
    MyLoginConf.bChatAct = true;
    MyLoginConf.nChatPausaPosAtendimentoTimerTmp = 10;
    MyLoginConf.bChatPausaPosAtendimentoPopupAct = false;
    QList<int> vFlagged;
    ops.ChatWrapUpEnding = [&vFlagged](int nChatPos) {
        vFlagged.append(nChatPos);
        return true;
    };
    Install();
    MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[2] = true;
    // Ten seconds run out on the third tick, so six leave room, and the loop ends at the first
    // flag.
    for (int nTick = 0; nTick < 6 && vFlagged.isEmpty(); ++nTick)
        mainTimer->Tick();
    EXPECT_EQ(vFlagged, QList<int>{2});
}

TEST_F(MainTimerTest, ForcedCloseWaitsForTheCallWithoutMarkingTheClose)
{
    struct Case {
        const char *sName;
        std::function<void()> arrange;
        std::uint8_t tLogoutType;
    };
    // Each case is due on the first tick. The exit time equals the fixture's 9:00:00, and a login
    // at 8:00 with ten hours allowed ends at 18:00:00, one second before the time set here. The
    // number at the end is the logout type expected once the close goes through.
    const std::vector<Case> cases{
        {"exit time",
         [this] {
             MyLoginConf.bScheduleWorktimeAct = true;
             MyLoginConf.tAgenteDataSaida = QDate(2026, 3, 2);
             MyLoginConf.tAgenteHoraSaida = QTime(9, 0, 0);
         },
         2},
        {"maximum work time", [this] { SetServerTime(QDateTime(QDate(2026, 3, 2), QTime(18, 0, 1))); }, 6},
        {"logout by the server", [] { MyLoginAtivo.bDeslogado = true; }, 3},
    };
    for (const Case &c : cases) {
        // Run again for each case, since the case before has closed the window, marked the forced
        // end and stopped the timer.
        SetUp();
        nClosed = 0;
        MyLoginAtivo.bDeslogado = false;
        c.arrange();
        MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
        // Started so that the test can see the close stop it; an idle timer would pass that check
        // without proof.
        timer.start(5000);
        mainTimer->Tick();
        EXPECT_EQ(nClosed, 0) << c.sName;
        // Nothing is marked yet: a close by the agent now is still checked.
        EXPECT_FALSE(MyAppInfo.bForceAppTerminate) << c.sName;
        EXPECT_EQ(MyAppInfo.tLogoutType, 1) << c.sName;
        EXPECT_TRUE(timer.isActive()) << c.sName;

        MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
        // The reason to close still holds, so the same check comes round again and now finds no
        // call in the way.
        mainTimer->Tick();
        EXPECT_EQ(nClosed, 1) << c.sName;
        EXPECT_TRUE(MyAppInfo.bForceAppTerminate) << c.sName;
        EXPECT_EQ(MyAppInfo.tLogoutType, c.tLogoutType) << c.sName;
        EXPECT_FALSE(timer.isActive()) << c.sName;
    }
    MyLoginAtivo.bDeslogado = false;
}

TEST_F(MainTimerTest, ExitTimeActsOnlyOnItsOwnDate)
{
    // The warning begins exactly a minute ahead: at 8:58:59 there are 61 seconds left and nothing
    // is shown, at 8:59:00 there are 60 and it is. The close comes at 9:00:00 itself. The first
    // two rows are past the hour but on another date, so comparing the time alone would close
    // them.
    const struct {
        QDate dExit;
        QTime tNow;
        bool bWarned;
        bool bClosed;
    } vCases[] = {
        {QDate(2026, 3, 1), QTime(9, 30), false, false}, // a stale exit date of yesterday
        {QDate(2026, 3, 3), QTime(9, 30), false, false}, // tomorrow's exit
        {QDate(2026, 3, 2), QTime(8, 58, 59), false, false},
        {QDate(2026, 3, 2), QTime(8, 59, 0), true, false},
        {QDate(2026, 3, 2), QTime(9, 0, 0), true, true},
    };
    for (const auto &c : vCases) {
        SetUp();
        nClosed = 0;
        MyLoginConf.bScheduleWorktimeAct = true;
        MyLoginConf.tAgenteHoraSaida = QTime(9, 0, 0);
        MyLoginConf.tAgenteDataSaida = c.dExit;
        SetServerTime(QDateTime(QDate(2026, 3, 2), c.tNow));
        mainTimer->Tick();
        EXPECT_EQ(MyAppInfo.bShowMessageBeforeClose, c.bWarned) << c.dExit.toString().toStdString();
        EXPECT_EQ(nClosed, c.bClosed ? 1 : 0) << c.dExit.toString().toStdString();
    }
}

TEST_F(MainTimerTest, TheNoticeOfAPauseDueJustBeforeMidnightIsShownAMinuteAhead)
{
    ScheduleAnnouncedPause("2026-03-02", "23:59:45");
    // A minute after 23:59:30 is 00:00:30 of the next day. Compared as times of day, the pause at
    // 23:59:45 would seem to lie outside that minute, so the date has to take part.
    SetServerTime(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 30)));
    // The login moves to 20:00 because the fixture's 8:00 would make almost sixteen hours of work
    // by now, beyond the ten allowed, and the tick would turn to closing.
    MyGenericInfo.tFirstLogin = QTime(20, 0).msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
    MyGenericInfo.tCurrentLogin = DayCountDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(20, 0)));
    mainTimer->Tick();
    ASSERT_FALSE(notifier.trayMessages.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.last().sText.endsWith(QStringLiteral("Pausa agendada em breve.")));
}

// The due pause the server does not take (no database answers) leaves the
// selector as it was: its items, and nothing chosen; the schedule stays.
TEST_F(MainTimerTest, ARefusedScheduledPauseLeavesTheSelectorAsItWas)
{
    const TConfigInfo before = MyConfigInfo;
    // The settings are global, so a guard puts them back even when the test is left early.
    const auto configBack = qScopeGuard([&before] { MyConfigInfo = before; });
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    MyConfigInfo.nDatabasePort = 1;
    MyConfigInfo.nDatabaseRecInterval = 20;
    ScheduleAnnouncedPause("2026-03-02", "10:00:00");
    // Undoes the other pause set by ScheduleAnnouncedPause, so that the scheduled one, due five
    // seconds ago, can be attempted.
    MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
    SetServerTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 5)));
    QComboBox selector(window.get());
    selector.addItems({QStringLiteral("Café"), QStringLiteral("Banheiro")});
    // A combo box that was empty selects its first item when items are added, so the choice is
    // cleared by hand.
    selector.setCurrentIndex(-1);
    TPauseWidgets widgets;
    widgets.cboPause = &selector;
    SetPauseWidgets(widgets);
    // The installed widgets point to the local selector. This guard is declared after it and so
    // runs before it is destroyed, leaving no pointer to a dead widget.
    const auto widgetsGone = qScopeGuard([] { SetPauseWidgets({}); });

    mainTimer->Tick();

    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    EXPECT_EQ(selector.count(), 2);
    EXPECT_EQ(selector.currentIndex(), -1) << selector.currentText().toStdString();
    EXPECT_EQ(MyPausasAgendadas.vPausa[17][0], QStringLiteral("1"));
}

// Logged in on the 2nd and still working at 00:10 on the 3rd: the pause
// scheduled for 00:10:30 of the 3rd is announced, the login day notwithstanding.
TEST_F(MainTimerTest, APauseScheduledForTheDayAfterTheLoginIsAnnouncedPastMidnight)
{
    ScheduleAnnouncedPause("2026-03-03", "00:10:30");
    MyGenericInfo.tFirstLogin = QTime(20, 0).msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
    MyGenericInfo.tCurrentLogin = DayCountDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(20, 0)));
    // SetServerTime is passed over on purpose: tSYSData stays on the 2nd, the day of the login,
    // while the combined time is already on the 3rd. A check that took its date from tSYSData
    // would miss this pause.
    MyLoginConf.tSYSHora = QTime(0, 10);
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 3, 3), QTime(0, 10));
    mainTimer->Tick();
    ASSERT_FALSE(notifier.trayMessages.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.last().sText.endsWith(QStringLiteral("Pausa agendada em breve.")));
    EXPECT_EQ(MyLoginConf.tSYSData, QDate(2026, 3, 2));
}

TEST_F(MainTimerTest, WorkTimeCountsFromDateAndTimePastMidnight)
{
    // First login at 22:00 on the 2nd; the maximum is 10 hours.
    MyGenericInfo.tFirstLogin = QTime(22, 0).msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
    MyGenericInfo.tCurrentLogin = DayCountDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(22, 0)));
    // Ten hours from 22:00 end at 8:00 on the 3rd. The warning appears at 7:59:00, a minute
    // before. At 8:00:00 the maximum is reached but not passed, so the window stays open, and five
    // seconds later it closes. The rows run in time order on one fixture, so the close count adds
    // up over them.
    const std::vector<std::tuple<QDateTime, bool, bool>> cases{
        {QDateTime(QDate(2026, 3, 3), QTime(6, 30)), false, false},
        {QDateTime(QDate(2026, 3, 3), QTime(7, 59, 0)), true, false},
        {QDateTime(QDate(2026, 3, 3), QTime(8, 0, 0)), true, false},
        {QDateTime(QDate(2026, 3, 3), QTime(8, 0, 5)), true, true},
    };
    for (const auto &[server, bWarned, bClosedNow] : cases) {
        SetServerTime(server);
        mainTimer->Tick();
        EXPECT_EQ(MyAppInfo.bShowMessageBeforeWorktimeClose, bWarned) << server.toString().toStdString();
        EXPECT_EQ(nClosed == 1, bClosedNow) << server.toString().toStdString();
    }
    EXPECT_EQ(MyAppInfo.tLogoutType, 6);
}

TEST_F(MainTimerTest, RegistrationFailureIsRetriedThenSwitchesProxyOncePerFailure)
{
    Record(ops.UnRegisterToProxy, QStringLiteral("unregister"));
    Record(ops.RegisterToProxy, QStringLiteral("register"));
    Record(ops.DisableSIP, QStringLiteral("disable"));
    Record(ops.EnableSIP, QStringLiteral("enable"));
    Install();
    MyLoginConf.sSipProxyMaster = QStringLiteral("10.0.0.1");
    MyLoginConf.sSipProxySlave = QStringLiteral("10.0.0.2");
    MyLoginConf.sSipProxyCurrent = MyLoginConf.sSipProxyMaster;
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    TControlTimer &t = MyMainTimer.MyControlTimer;
    // Arms one failure whose retry falls due on the next tick. The count goes back to 0 so that
    // ticks already counted do not matter.
    const auto fail = [&t] {
        t.nCountRetryRegister = 0;
        t.nRetryRegisterInterval = 1;
        t.bRetryRegisterEnabled = true;
    };

    // The first failure: a plain retry at the same proxy.
    tel.tSIPState = STATE_OFFLINE;
    fail();
    mainTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("unregister"), QStringLiteral("register")}));
    EXPECT_EQ(tel.tSIPState, STATE_REGISTERING);
    EXPECT_EQ(tel.nSIPStateRegisterErrCount, 1);
    EXPECT_FALSE(t.bRetryRegisterEnabled);

    // The next failure while a call is up: the SIP host is left alone until it ends.
    calls.clear();
    // The retry is due but the call holds it back. It stays enabled instead of being used up,
    // which is what lets the switch follow once the call is over.
    tel.tSIPState = STATE_INCALL;
    fail();
    mainTimer->Tick();
    mainTimer->Tick();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(t.bRetryRegisterEnabled);
    EXPECT_EQ(MyLoginConf.sSipProxyCurrent, QStringLiteral("10.0.0.1"));

    // The call ends: one switch to the slave, and no more until another failure.
    tel.tSIPState = STATE_OFFLINE;
    // Several ticks, though one would do for the switch, because a retry left enabled would change
    // the proxy again on the second.
    for (int n = 0; n < 4; ++n)
        mainTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    EXPECT_EQ(MyLoginConf.sSipProxyCurrent, QStringLiteral("10.0.0.2"));

    calls.clear();
    // From the slave a further failure leads back to the master, so the two take turns.
    fail();
    mainTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("disable"), QStringLiteral("enable")}));
    EXPECT_EQ(MyLoginConf.sSipProxyCurrent, QStringLiteral("10.0.0.1"));
}

TEST_F(MainTimerTest, AModalWindowOpenedByAStepDoesNotRunTheNextTickInsideIt)
{
    int nTicks = 0;
    int nNested = 0;
    bool bInStep = false;
    // Runs on the timer's own timeouts, unlike the direct call to Tick below, so a timeout that
    // comes during a step is counted as nested.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++nTicks;
        if (bInStep)
            ++nNested;
        mainTimer->Tick();
    });
    ops.CallClassification = [&](const TCallClassificationParams &) {
        // What a modal window's loop does: events keep being dispatched.
        bInStep = true;
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        bInStep = false;
        return true;
    };
    Install();
    MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled = true;
    MyMainTimer.MyControlTimer.nLastClassAutoTimeOut = 1;
    // With an interval of 0 the timer fires whenever events are dispatched. The twenty rounds
    // inside the step would therefore run nested ticks if Tick did not hold the timer stopped
    // while its steps run.
    timer.start(0);
    mainTimer->Tick();
    EXPECT_EQ(nNested, 0);
    EXPECT_TRUE(timer.isActive());
    // Back on after the step: the ticks run again.
    QCoreApplication::processEvents();
    // Stopped while the counters are still in scope, as the connected function refers to these
    // locals.
    timer.stop();
    EXPECT_GE(nTicks, 1);
}

TEST_F(MainTimerTest, EveryFiveMinutesOfferedAndFreePositionsAreOfferedAgain)
{
    ops.RequestChat = [this](int nRoom, const QString &sInQueueID) {
        calls.append(QString::number(nRoom) + QLatin1Char(':') + sInQueueID);
        return true;
    };
    Install();
    MyLoginConf.bChatAct = true;
    MyFilaChatReceptivo.sFilaIn = QStringLiteral("4,5");
    auto &chats = MyAppControl.MyChatInfo.MyChatControl;
    // Of the five positions, 0 is offered and 1 is free, and they are asked for as rooms 1 and 2.
    // Position 2 is online too but is still classifying its last chat, 3 is in conversation and 4
    // is offline, so these three are passed over.
    chats[0].tChatState = CHAT_STATE_REQUESTED;
    chats[1].tChatState = CHAT_STATE_ONLINE;
    chats[2].tChatState = CHAT_STATE_ONLINE;
    chats[2].bInChatClassification = true;
    chats[3].tChatState = CHAT_STATE_INCHAT;
    chats[4].tChatState = CHAT_STATE_OFFLINE;

    // Five minutes are 300 s, or 60 ticks of five. Here the request comes on the 60th tick itself,
    // not on the one after it as with the periods of SubTimerFires.
    for (int n = 0; n < 59; ++n)
        mainTimer->Tick();
    EXPECT_TRUE(calls.isEmpty());
    mainTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("1:4,5"), QStringLiteral("2:4,5")}));
    MyFilaChatReceptivo = {};
}

TEST_F(MainTimerTest, SilentCustomerGetsTwoNoticesThenTheChatIsHungUp)
{
    ops.ChatSendMessage = [this](int nChatPos, TChatType_OPT tType, const QString &sMessage) {
        calls.append(QString::number(nChatPos) + QLatin1Char(':') + QString::number(tType) + QLatin1Char(':') + sMessage);
        return true;
    };
    ops.ChatHangUp = [this](int nChatPos, TGenericDisconnected_OPT, int nCode) {
        calls.append(QStringLiteral("hangup:") + QString::number(nChatPos) + QLatin1Char(':') + QString::number(nCode));
        return true;
    };
    Install();
    MyLoginConf.bChatAct = true;
    TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[2];
    chat.tChatState = CHAT_STATE_INCHAT;
    chat.tLastMsgType = CHAT_TYPE_AGENT;
    chat.bChatInactivityTimeOut = true;
    // The three counts run side by side, not one after another. After a restart 10 s fall on the
    // third tick, 20 s on the fifth and 30 s on the seventh.
    chat.nChatInactivityTimeOutFirstInterval = 10;
    chat.nChatInactivityTimeOutSecondInterval = 20;
    chat.nChatInactivityTimeOutEndInterval = 30;
    chat.sChatInactivityTimeOutFirstMsg = QStringLiteral("Ainda está aí?");
    chat.sChatInactivityTimeOutSecondMsg = QStringLiteral("Vamos encerrar.");
    chat.sChatInactivityTimeOutEndMsg = QStringLiteral("Encerrado.");

    // A customer message after two ticks starts the counts again.
    mainTimer->Tick();
    mainTimer->Tick();
    chat.tLastMsgType = CHAT_TYPE_CUSTOMER;
    mainTimer->Tick();
    chat.tLastMsgType = CHAT_TYPE_AGENT;
    // In these seven ticks the first notice comes on the third, the second on the fifth, and the
    // first again on the sixth, because its count begins anew after it fires. The seventh sends
    // the closing text and hangs up. Had the two earlier ticks still counted, the first notice
    // would have come on the customer's own tick.
    for (int n = 0; n < 7; ++n)
        mainTimer->Tick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("2:2:Ainda está aí?"), QStringLiteral("2:2:Vamos encerrar."),
                                  QStringLiteral("2:2:Ainda está aí?"), QStringLiteral("2:4:Encerrado."),
                                  QStringLiteral("hangup:2:2")}));
    EXPECT_EQ(TrayTexts(),
              QStringList{QStringLiteral("9018 - A janela de Chat número 3 foi desconectada por inatividade do Cliente.")});
}

// An English-speaking agent reads each of the timer's notices as a sentence,
// not a bare code.
TEST_F(MainTimerTest, EveryNoticeOfTheTimerReadsWholeInEnglish)
{
    nLanguage = LANGUAGE_US;
    ops.CallClassification = [](const TCallClassificationParams &) { return true; };
    ops.ChatSendMessage = [](int, TChatType_OPT, const QString &) { return true; };
    ops.ChatHangUp = [](int, TGenericDisconnected_OPT, int) { return true; };
    ops.ValidateAudioDevices = [](const QString &, const QString &, const QString &) { return false; };
    ops.DisableSIP = [] { return true; };
    ops.EnableSIP = [] { return true; };
    Install();
    // Refers to the global record, so the cases go on arming the right one after the loop has
    // assigned a fresh value to it.
    TControlTimer &t = MyMainTimer.MyControlTimer;
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&t] {
             t.bLastClassAutoTimeOutEnabled = true;
             t.nLastClassAutoTimeOut = 1;
         },
         QStringLiteral("6022 - Call classified automatically!")},
        {[&t] {
             MyAppControl.MyTelephonyInfo.bInCallClassification = true;
             // One failure already counted makes the next one change the proxy instead of
             // retrying. With a call still in classification, that change classifies it first and
             // brings notice 6076.
             MyAppControl.MyTelephonyInfo.nSIPStateRegisterErrCount = 1;
             MyLoginConf.sSipProxyMaster = MyLoginConf.sSipProxyCurrent = QStringLiteral("10.0.0.1");
             MyLoginConf.sSipProxySlave = QStringLiteral("10.0.0.2");
             t.bRetryRegisterEnabled = true;
             t.nRetryRegisterInterval = 1;
         },
         QStringLiteral("6076 - Call classified automatically (proxy change)!")},
        {[&t] {
             MyLoginConf.bFoneAct = true;
             t.nInvalidAudioDeviceInterval = 1;
         },
         QStringLiteral("6030 - The system detected an invalid audio device. Check your settings or contact the "
                        "system administrator.")},
        {[] {
             MyLoginConf.bChatAct = true;
             TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[2];
             chat.tChatState = CHAT_STATE_INCHAT;
             chat.tLastMsgType = CHAT_TYPE_AGENT;
             chat.bChatInactivityTimeOut = true;
             // Both notices are put far off so that the first tick reaches the end interval alone.
             chat.nChatInactivityTimeOutFirstInterval = chat.nChatInactivityTimeOutSecondInterval = 100;
             chat.nChatInactivityTimeOutEndInterval = 1;
         },
         QStringLiteral("9018 - Chat window number 3 was disconnected because of the customer's inactivity.")},
    };
    for (const auto &[arrange, sNotice] : cases) {
        SCOPED_TRACE(sNotice.toStdString());
        // All that one case armed is cleared before the next arranges its own. The comparison
        // below is with the whole list of messages, so a step left armed would add a second notice
        // and fail it.
        MyAppControl = TAppControl{};
        MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
        MyLoginConf.bFoneAct = MyLoginConf.bChatAct = false;
        t = TControlTimer{};
        notifier.trayMessages.clear();
        arrange();
        mainTimer->Tick();
        EXPECT_EQ(TrayTexts(), QStringList{sNotice});
    }
}

} // namespace

TEST_F(MainTimerTest, TheDatebookReminderLineEndsWithoutTheDotsTheOtherSubTimersWrite)
{
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    ASSERT_TRUE(OpenLogRings());
    std::vector<QString> stale;
    // Takes out whatever was logged before, so that the lines read later belong to this test's
    // ticks.
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(stale);

    Record(ops.StartDatebookNotifyInfoScheds, QStringLiteral("reminders"));
    Record(ops.StartDatebookAutoRefresh, QStringLiteral("refresh"));
    Install();
    MyLoginConf.bDatebookAct = true;
    // Equal periods bring both steps by the third tick (10 / 5 + 1), so one run of ticks yields
    // both log lines.
    MyMainTimer.MyControlTimer.nDatebookNotificationInterval = 10;
    MyMainTimer.MyControlTimer.nDatebookAutoRefreshInterval = 10;
    ASSERT_EQ(TicksUntil(QStringLiteral("refresh"), 5), 3);
    ASSERT_TRUE(calls.contains(QStringLiteral("reminders")));

    std::vector<QString> lines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
    const auto lineWith = [&lines](const QString &sText) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&sText](const QString &sLine) { return sLine.contains(sText); });
        // A missing line gives an empty text, which fails both checks below instead of reading
        // past the end. Trimming takes off trailing white space, which would keep endsWith from
        // matching.
        return found == lines.end() ? QString() : found->trimmed();
    };
    // Since the end of the line is compared, dots after the reminder's "10 seconds" would fail the
    // first row, and their absence would fail the second.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Timer of Schedules Notification: "), QStringLiteral("Timer of Schedules Notification: 10 seconds")},
        {QStringLiteral("Timer of Datebook Auto Refresh: "), QStringLiteral("Timer of Datebook Auto Refresh: 10 seconds...")},
    };
    for (const auto &[sText, sEnd] : cases) {
        const QString sLine = lineWith(sText);
        EXPECT_TRUE(sLine.endsWith(sEnd)) << sLine.toStdString();
        EXPECT_TRUE(sLine.contains(QStringLiteral("TfrmPrincipal.tmrMainTimer"))) << sLine.toStdString();
    }
    // The reminder interval is a minute after its first run.
    EXPECT_EQ(MyMainTimer.MyControlTimer.nDatebookNotificationInterval, 60);
}
