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
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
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

    Advance(50000);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_DIALING;
    RunPauseTimerDuties();
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    Advance(30000);
    RunPauseTimerDuties();
    Advance(60000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    EXPECT_EQ(lblPauseDuration->text(), QStringLiteral("00:02:20"));

    Advance(1000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("3:5::"), QStringLiteral("4:5::2")}));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("Pausa ativa sem chamadas.")));
}

TEST_F(PauseTimerTest, LoginPauseEndsAfterItsTimerAndItsNotice)
{
    MyLoginConf.bPausaLoginTimerAct = true;
    MyLoginConf.nPausaLoginTimerTmp = 30;
    MyLoginConf.bPausaLoginPopupAct = true;
    MyLoginConf.nPausaLoginPopupTmp = 10;
    MyLoginConf.sPausaLoginPopupMsg = QStringLiteral("Sua pausa termina em ${SEG} segundos.");
    ASSERT_TRUE(Ask(QStringLiteral("Login"), PAUSE_ACTION_PAUSEUNPAUSE));
    Advance(30000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.nPauseLoginStep, 2);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("Sua pausa termina em 10 segundos.")));
    Advance(9000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    Advance(1000);
    RunPauseTimerDuties();
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    EXPECT_EQ(cboPause->findText(QStringLiteral("Login")), -1);
    EXPECT_FALSE(MyMainTimer.MyControlTimer.bLoginPauseEnabled);
}

} // namespace
