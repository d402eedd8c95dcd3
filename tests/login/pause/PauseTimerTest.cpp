/*
 * Drives the pause duties that run once per tick and checks what they do to a scheduled, a timed
 * and a locked pause. A tick here is a call: a test sets the telephony state or the options, asks
 * for a pause with Ask, moves the clock with Advance and then calls RunPauseTimerDuties by hand.
 * Advance comes before the tick, so that the tick sees the new time. Outcomes are read from the
 * shared global records, the recorded server actions, the notifier and the log.
 */
#include "PauseFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "login/pause/PauseTimerDuties.h"

namespace {

using PauseTimerTest = PauseFixture;

TEST_F(PauseTimerTest, ScheduledPauseBecomesEffectiveOnTheFirstTickWithNothingRunning)
{
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_SCHEDULED);

    // The call ends but its classification is still open.
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    MyAppControl.MyTelephonyInfo.bInCallClassification = true;
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_SCHEDULED);

    MyAppControl.MyTelephonyInfo.bInCallClassification = false;
    RunPauseTimerDuties();
    // Three ticks were needed: the first finds a call, the second an open classification, and only
    // the third finds neither.
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    // Comparing the whole list also proves that the two waiting ticks recorded nothing: the first
    // entry comes from the request made during the call, the second from the tick that made it
    // effective.
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("11:10000:101:"), QStringLiteral("3:101::")}));
    EXPECT_EQ(Caption(), QStringLiteral("Kyt Agent - Em Pausa Almoço"));
}

TEST_F(PauseTimerTest, IdleActivePauseEndsByTimeOutAndAServiceRestartsItsCount)
{
    MyLoginConf.bPausaAtivaSLAAct = true;
    MyLoginConf.nPausaAtivaSLATmp = 60;
    MyLoginConf.sPausaAtivaSLAMsg = QStringLiteral("Pausa ativa sem chamadas.");
    SetPauses({{.sCod = QStringLiteral("5"), .sDesc = QStringLiteral("Ativa"), .sChamadaAtiva = QStringLiteral("S")}});
    ASSERT_TRUE(Ask(QStringLiteral("Ativa"), PAUSE_ACTION_PAUSEUNPAUSE));

    // The idle count runs 50 s, is stopped by the dialing tick and starts anew at the tick 80 s
    // into the pause. At 140 s it stands at exactly 60, which is not yet over the limit; the tick
    // at 141 s ends the pause. Without the restart the pause would already be over at 140 s.
    Advance(50000);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_DIALING;
    RunPauseTimerDuties();
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    Advance(30000);
    RunPauseTimerDuties();
    Advance(60000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    // The duration shown is that of the whole pause, not the idle count: 50 + 30 + 60 = 140 s.
    EXPECT_EQ(lblPauseDuration->text(), QStringLiteral("00:02:20"));

    Advance(1000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    // The last field is 2 here, while an unpause the agent clicks is recorded with 1.
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("3:5::"), QStringLiteral("4:5::2")}));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("Pausa ativa sem chamadas.")));
    // The idle clock's starts and stops, each logged.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Info of Active Pause Control: bActivePauseRunning: ")).size(), 2);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Info of Active Pause Control: bActivePauseRunning: True - "
                                          "tActivePauseStart: 09:01:20 - tActivePauseDuration: 00:00:00"))
                  .size(),
              1);
}

// Seconds are ticks: without a notice the agent is available at the tick
// after the timer's last second; with one, the notice comes then and the
// agent is available at the tick after the notice's last second, told so
// under the window's caption without the pause.
TEST_F(PauseTimerTest, LoginPauseEndsAfterItsTimerAndItsNoticeCountedInTicks)
{
    struct Case {
        const char *name;
        int nLanguage;
        const char *sLoginPause;
        bool bPopup;
        int nNoticeTick; // 0: none
        // 60 s of timer put the end, or the notice, at tick 61; with a notice of 30 s the agent is
        // available at 61 + 30 + 1 = 92.
        int nAvailableTick;
        QStringList vTray;
        QStringList vLogged;
    };
    const QList<Case> cases{
        {"timer only", LANGUAGE_BR, "Login", false, 0, 61, {}, {QStringLiteral("Timer of Login Pause: 60 seconds...")}},
        {"timer and notice",
         LANGUAGE_BR,
         "Login",
         true,
         61,
         92,
         {QStringLiteral("Kyt Agent - Em Pausa Login: Disponível em 30 segundos, 30 s."),
          QStringLiteral("Kyt Agent: 3170 - Atenção, seu tempo de pausa esgotou, você ja encontra-se disponível.")},
         {QStringLiteral("Timer of Login Pause: 60 seconds..."), QStringLiteral("Timer of Login Pause: 30 seconds...")}},
        // The team's own notice is shown as the team wrote it; the program's in the agent's language.
        {"a Spanish agent's notice",
         LANGUAGE_ES,
         "Iniciar sesión",
         true,
         61,
         92,
         {QStringLiteral("Kyt Agent -En Pausa Iniciar sesión: Disponível em 30 segundos, 30 s."),
          QStringLiteral("Kyt Agent: 3170 - Atención, su tiempo de pausa se agotó, ya se encuentra disponible.")},
         {QStringLiteral("Timer of Login Pause: 60 seconds..."), QStringLiteral("Timer of Login Pause: 30 seconds...")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nLanguage = c.nLanguage;
        // The cases share one fixture: the trays are cleared for each, while the log keeps growing
        // and is compared from a remembered position.
        notifier->trayMessages.clear();
        MyLoginConf.bPausaLoginTimerAct = true;
        MyLoginConf.nPausaLoginTimerTmp = 60;
        MyLoginConf.bPausaLoginPopupAct = c.bPopup;
        MyLoginConf.nPausaLoginPopupTmp = 30;
        // Both placeholders become the seconds, whatever their letter case and even without the
        // closing brace: with 30 the text reads "Disponível em 30 segundos, 30 s."
        MyLoginConf.sPausaLoginPopupMsg = QStringLiteral("Disponível em ${SEG} segundos, ${seg s.");
        ASSERT_TRUE(Ask(QString::fromUtf8(c.sLoginPause), PAUSE_ACTION_PAUSEUNPAUSE));
        // Counted after Ask, so the timer lines expected below have to come from the ticks.
        const qsizetype nLogLinesBefore = LogLinesWith(QStringLiteral("Timer of Login Pause: ")).size();
        int nTick = 0;
        // The bound of 200 ticks, well past the latest expected end at 92, turns a pause that
        // never ends into a failed check instead of a hang.
        while (MyAppControl.MyPauseControl.tState == PAUSE_PAUSED && nTick < 200) {
            ++nTick;
            Advance(1000);
            RunPauseTimerDuties();
            // nTick is at least 1 here, so a case with nNoticeTick 0 takes neither branch.
            if (nTick == c.nNoticeTick - 1) {
                EXPECT_TRUE(notifier->trayMessages.isEmpty());
            } else if (nTick == c.nNoticeTick) {
                EXPECT_EQ(notifier->trayMessages.size(), 1);
            }
        }
        EXPECT_EQ(nTick, c.nAvailableTick);
        EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
        QStringList vTray;
        for (const auto &shown : notifier->trayMessages)
            vTray.append(shown.sCaption + QStringLiteral(": ") + shown.sText.trimmed());
        EXPECT_EQ(vTray, c.vTray);
        QStringList vLogged;
        for (const QString &sLine : LogLinesWith(QStringLiteral("Timer of Login Pause: ")).mid(nLogLinesBefore))
            vLogged.append(sLine.mid(sLine.indexOf(QStringLiteral("Timer of"))).trimmed());
        EXPECT_EQ(vLogged, c.vLogged);
        EXPECT_EQ(cboPause->findText(QString::fromUtf8(c.sLoginPause)), -1);
        // These records outlive the case, so a count left over would carry into the next one.
        EXPECT_FALSE(MyMainTimer.MyControlTimer.bLoginPauseEnabled);
        EXPECT_EQ(MyMainTimer.MyControlTimer.nCountLoginPause, 0);
        Advance(5000);
    }
}

TEST_F(PauseTimerTest, AScheduledPauseTheServerDoesNotTakeIsReportedWith0033AndCancelled)
{
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    ASSERT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_SCHEDULED);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    // The database becomes unreachable only after the schedule is made, so the failure falls on
    // the tick and not on the request.
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 20;
    const QString sRecord = QStringLiteral("Before calling InsertAGEStatus process.");
    const qsizetype nRecordsBefore = LogLinesWith(sRecord).size();
    RunPauseTimerDuties();

    const QString sText =
        QStringLiteral("0033 - Erro ao executar a Pausa Agendada: Almoço.\rContate o administrador do sistema.");
    const QStringList vLogged = LogLinesWith(QStringLiteral("0033 - "));
    ASSERT_EQ(vLogged.size(), 1);
    // The log check stops before the carriage return that parts the two sentences of the tray
    // text.
    EXPECT_TRUE(vLogged[0].contains(QStringLiteral("ERROR[000] TfrmPrincipal.tmrOneSecTimer: 0033 - Erro ao executar "
                                                   "a Pausa Agendada: Almoço.")))
        << vLogged[0].toStdString();
    QStringList vTray;
    for (const auto &shown : notifier->trayMessages)
        vTray.append(shown.sText.trimmed());
    EXPECT_TRUE(vTray.contains(sText)) << vTray.join('|').toStdString();
    // The pause, then the cancellation of the schedule, each asked of the server.
    EXPECT_EQ(LogLinesWith(sRecord).size() - nRecordsBefore, 2);

    // Still down: the next ticks of the same interval ask nothing, the next interval asks again, untold.
    RunPauseTimerDuties();
    RunPauseTimerDuties();
    EXPECT_EQ(LogLinesWith(sRecord).size() - nRecordsBefore, 2);
    Advance(20);
    RunPauseTimerDuties();
    // Two more requests, the pause and the cancellation again: 2 + 2 = 4.
    EXPECT_EQ(LogLinesWith(sRecord).size() - nRecordsBefore, 4);
    qsizetype nShown = 0;
    for (const auto &shown : notifier->trayMessages)
        nShown += shown.sText.trimmed() == sText ? 1 : 0;
    EXPECT_EQ(nShown, 1);
}

TEST_F(PauseTimerTest, TheUnlockWindowShowsThePausesDurationEachTick)
{
    SetPauses({{.sCod = QStringLiteral("7"), .sDesc = QStringLiteral("Reunião"), .sBloquear = QStringLiteral("S")}});
    // Called from within Ask while the window is up, so these ticks run before the request has
    // returned; returning Released ends the window.
    unlockWindow = [this] {
        for (int n = 0; n < 3; ++n) {
            Advance(1000);
            RunPauseTimerDuties();
        }
        return LockWindowResult::Released;
    };
    ASSERT_TRUE(Ask(QStringLiteral("Reunião"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(unlockDurations, (QStringList{"00:00:01", "00:00:02", "00:00:03"}));
    // Once the window is gone the label is left alone.
    Advance(1000);
    RunPauseTimerDuties();
    EXPECT_EQ(unlockDurations.size(), 3);
    EXPECT_EQ(lblPauseDuration->text(), QStringLiteral("00:00:04"));
}

} // namespace
