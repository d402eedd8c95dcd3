/*
 * Walks the pause state machine through its transitions and checks the outcome in the global
 * state, the recorded server actions, the window's controls and the notifier. A table covers the
 * plain sequences; separate tests cover requests that overlap, are refused or find the database
 * down, and the login pause. Ask requests a pause by its name and Click acts on the selector's
 * current item, while two tests also call TValidate::PauseControl directly.
 */
#include "PauseFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTransition.h"
#include "platform/ui/look/IndexedImage.h"

#include <QTest>
#include <QTimer>

namespace {

using PauseTransitionTest = PauseFixture;

struct Step {
    QString sPause; // empty: the selector's current item
    TPauseActions_OPT tAction;
    bool bBusy = false;
    qint64 nAfterMSecs = 3000;
};

struct TransitionCase {
    const char *name;
    int nLanguage;
    QList<Step> vSteps;
    TPauseState_OPT tState;
    // Covers the whole sequence, unlike the other expectations, which hold after the last step. As
    // the cases show, an entry starts with its action: 3 pause, 4 unpause, 10 change, 11 schedule,
    // 12 cancel the schedule.
    QStringList vRecorded;
    QString sCaption;
    // Already on for a scheduled pause, not only for an effective one, and still on while a change
    // is open.
    bool bDoNotDisturb;
    // In the cases 7 goes with paused or scheduled, 10 with an open change and 6 with unpaused.
    int nPauseImage;
    bool bChangeImageVisible;
};

TEST_F(PauseTransitionTest, EachTransitionRecordsItsActionSwitchesDoNotDisturbAndShowsItsControls)
{
    const QString sAlmoco = QStringLiteral("Almoço");
    const QString sBanheiro = QStringLiteral("Banheiro");
    // A change is recorded as one action from the old pause to the new: "10:101:102:" takes the
    // place of an unpause followed by a pause. Opening or cancelling a change records nothing, so
    // those cases keep only the first "3:101::".
    const QList<TransitionCase> cases{
        {"pause while idle", LANGUAGE_BR, {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE}},
         PAUSE_PAUSED, {"3:101::"}, "Kyt Agent - Em Pausa Almoço", true, 7, true},
        {"pause during a call is scheduled", LANGUAGE_BR, {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE, true}},
         PAUSE_SCHEDULED, {"11:10000:101:"}, "Kyt Agent - Pausa Almoço Agendada", true, 7, false},
        {"scheduled pause, English caption", LANGUAGE_US, {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE, true}},
         PAUSE_SCHEDULED, {"11:10000:101:"}, "Kyt Agent - Pause Almoço Scheduled ", true, 7, false},
        {"unpause", LANGUAGE_BR, {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE}, {QString(), PAUSE_ACTION_PAUSEUNPAUSE}},
         PAUSE_UNPAUSED, {"3:101::", "4:101::1"}, "Kyt Agent", false, 6, false},
        {"open a change records nothing", LANGUAGE_BR,
         {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE}, {QString(), PAUSE_ACTION_CHANGEPAUSE}},
         PAUSE_CHANGING_PAUSE, {"3:101::"}, "Kyt Agent - Em Pausa Almoço", true, 10, true},
        {"change to another pause", LANGUAGE_ES,
         {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE}, {QString(), PAUSE_ACTION_CHANGEPAUSE},
          {sBanheiro, PAUSE_ACTION_PAUSEUNPAUSE}},
         PAUSE_PAUSED, {"3:101::", "10:101:102:"}, "Kyt Agent -En Pausa Banheiro", true, 7, true},
        {"cancel a change", LANGUAGE_BR,
         {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE}, {QString(), PAUSE_ACTION_CHANGEPAUSE},
          {QString(), PAUSE_ACTION_CHANGEPAUSE}},
         PAUSE_PAUSED, {"3:101::"}, "Kyt Agent - Em Pausa Almoço", true, 7, true},
        {"cancel a scheduled pause", LANGUAGE_BR,
         {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE, true}, {QString(), PAUSE_ACTION_PAUSEUNPAUSE, true}},
         PAUSE_UNPAUSED, {"11:10000:101:", "12:10000:101:"}, "Kyt Agent", false, 6, false},
        {"scheduled pause made effective", LANGUAGE_BR,
         {{sAlmoco, PAUSE_ACTION_PAUSEUNPAUSE, true}, {QString(), PAUSE_ACTION_EFFECTIVESCHED}},
         PAUSE_PAUSED, {"11:10000:101:", "3:101::"}, "Kyt Agent - Em Pausa Almoço", true, 7, true},
        {"unpaused agent cannot change", LANGUAGE_BR, {{sAlmoco, PAUSE_ACTION_CHANGEPAUSE}},
         PAUSE_UNPAUSED, {}, "Kyt Agent", false, 6, false},
    };
    bool bFirst = true;
    for (const TransitionCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set up the fixture for the first case and will tear it down
        // after the last, so only the later cases get a fresh one here. Without it the state and
        // records of one case would run into the next.
        if (!std::exchange(bFirst, false)) {
            TearDown();
            SetUp();
        }
        nLanguage = c.nLanguage;
        for (const Step &step : c.vSteps) {
            MyAppControl.MyTelephonyInfo.tSIPState = step.bBusy ? STATE_INCALL : STATE_ONLINE;
            // True also for the change an unpaused agent cannot make: that refusal is not a
            // failure, it only leaves everything as it was.
            ASSERT_TRUE(step.sPause.isEmpty() ? Click(step.tAction) : Ask(step.sPause, step.tAction));
            Advance(step.nAfterMSecs);
        }
        EXPECT_EQ(MyAppControl.MyPauseControl.tState, c.tState);
        EXPECT_EQ(Recorded(), c.vRecorded);
        EXPECT_EQ(Caption(), c.sCaption);
        EXPECT_EQ(MyAppControl.bInDND, c.bDoNotDisturb);
        EXPECT_EQ(PauseImage(), c.nPauseImage);
        // isVisibleTo asks whether the image would show if the window did, so the window itself
        // need not be on screen.
        EXPECT_EQ(imgPauseRefreshControl->isVisibleTo(window.get()), c.bChangeImageVisible);
        EXPECT_TRUE(notifier->messages.isEmpty());
    }
}

// A server's pause that comes while the agent's pause request shows its box
// is carried out once that request has ended, not refused in its middle; a
// second request of the program's own in the box is still refused.
TEST_F(PauseTransitionTest, AServersPauseThatComesWhileARequestShowsItsBoxIsCarriedOutWhenItEnds)
{
    bool bHeld = false;
    bool bOwnRequestRefused = false;
    // Runs while the message box is open, that is, in the middle of the agent's request.
    notifier->whileOpen = [&] {
        AfterPauseTransition([] {
            TValidate::PauseControl(QStringLiteral("Almoço"), 1, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
        });
        // The state is read right after the call: still unpaused means the function was held back,
        // not run at once.
        bHeld = MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED;
        bOwnRequestRefused =
            !TValidate::PauseControl(QStringLiteral("Banheiro"), 2, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
    };
    // The placeholder makes the request open its box, without which nothing could come in its
    // middle.
    cboPause->setCurrentIndex(cboPause->findText(QStringLiteral("-- Selecione --")));
    EXPECT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));

    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages[0].sText, QStringLiteral("1001 - Favor selecionar o tipo de pausa."));
    EXPECT_TRUE(bHeld);
    EXPECT_TRUE(bOwnRequestRefused);
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    EXPECT_EQ(MyAppControl.MyPauseControl.sPauseID, QStringLiteral("101"));
    EXPECT_EQ(Recorded(), QStringList{QStringLiteral("3:101::")});
}

TEST_F(PauseTransitionTest, PlaceholderOrSamePauseIsRefusedWithItsMessageAndNothingChanges)
{
    cboPause->setCurrentIndex(cboPause->findText(QStringLiteral("-- Selecione --")));
    EXPECT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages[0].sText, QStringLiteral("1001 - Favor selecionar o tipo de pausa."));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);

    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    Advance(3000);
    // The current pause can only be chosen again while a change is open; without this click the
    // same action would be an unpause.
    ASSERT_TRUE(Click(PAUSE_ACTION_CHANGEPAUSE));
    // The tray form, as a server command or the answer of a call asks for it.
    EXPECT_TRUE(TValidate::PauseControl(QStringLiteral(" Almoço "), 0, PAUSE_ACTION_PAUSEUNPAUSE, false, true, false));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    // The name came with a blank on either side and is still recognised as the current pause.
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("1002 - Favor selecionar uma Pausa diferente da atual.")));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_CHANGING_PAUSE);
    EXPECT_EQ(Recorded(), QStringList{QStringLiteral("3:101::")});
}

TEST_F(PauseTransitionTest, PauseMissingFromTheListFailsWithItsMessages)
{
    EXPECT_FALSE(Ask(QStringLiteral("Desconhecida"), PAUSE_ACTION_PAUSEUNPAUSE));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(QStringLiteral("1007 - Pausa não encontrada no sistema.")));
    EXPECT_EQ(LogLinesWith(QStringLiteral("sPauseName:Desconhecida, nPauseIndex:")).size(), 1);
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    EXPECT_TRUE(Recorded().isEmpty());
}

TEST_F(PauseTransitionTest, LoginPauseLeavesTheSelectorWhenItEndsAndComesBackWhenAChangeIsCancelled)
{
    MyLoginConf.bPausaLoginTimerAct = true;
    MyLoginConf.nPausaLoginTimerTmp = 60;
    ASSERT_TRUE(Ask(QStringLiteral("Login"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(Recorded(), QStringList{QStringLiteral("3:10001::")});
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bLoginPauseEnabled);
    EXPECT_EQ(lblPauseMaxDuration->text(), QStringLiteral("00:01:00"));

    ASSERT_TRUE(Click(PAUSE_ACTION_CHANGEPAUSE));
    EXPECT_EQ(cboPause->findText(QStringLiteral("Login")), -1);
    // Opening the change stops the login timer as well as removing the item, so the pause cannot
    // run out while the agent chooses.
    EXPECT_FALSE(MyMainTimer.MyControlTimer.bLoginPauseEnabled);
    ASSERT_TRUE(Click(PAUSE_ACTION_CHANGEPAUSE));
    // The item was removed, so cancelling adds it again, at the end of the list, and selects it.
    EXPECT_EQ(cboPause->itemText(cboPause->count() - 1), QStringLiteral("Login"));
    EXPECT_EQ(cboPause->currentText(), QStringLiteral("Login"));

    // No minimum applies to the login pause.
    ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(cboPause->findText(QStringLiteral("Login")), -1);
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral("3:10001::"), QStringLiteral("4:10001::1")}));
    EXPECT_FALSE(MyAppControl.bInDND);
}

} // namespace

namespace {

// With the database down a click waits one reconnection interval in all; a
// timer due meanwhile runs once the click is done, never inside it.
TEST_F(PauseTransitionTest, WithTheDatabaseDownAClickWaitsOnceAndWhatIsDueMeanwhileRunsAfterIt)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 200;
    // Declared before the timer whose slot refers to it, so it outlives the timer.
    bool bTimerRan = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&bTimerRan] { bTimerRan = true; });
    // Due after 20 ms, well inside the click's wait of 200 ms: were events handled during that
    // wait, the flag would be set when the click returns.
    timer.start(20);
    EXPECT_FALSE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));

    EXPECT_FALSE(bTimerRan) << "a timer ran inside the click";
    // Two attempts of the click's statement around its one wait.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Database Re-Connection process (Step 1).")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Database Re-Connection process (Step 2).")).size(), 1);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Re-Connection process (Step 3)")).isEmpty());
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    QTest::qWait(30);
    EXPECT_TRUE(bTimerRan);

    // The next click has a budget of its own.
    EXPECT_FALSE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    // One wait more than before: a budget shared with the first click would leave the count at 1.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Database Re-Connection process (Step 2).")).size(), 2);
}

} // namespace
