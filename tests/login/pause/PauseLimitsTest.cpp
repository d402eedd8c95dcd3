/*
 * Tests the limits on pauses: how many a day, total time, minimum and maximum length, and how the
 * time used is added up. Most tests load their own list with SetPauses, ask for pauses through the
 * fixture and move its clock, then look at the pause state, the messages and the recorded calls.
 * The count limit is read from a database table, so its tests work on that table; the used time is
 * kept in the list in memory.
 */
#include "PauseFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTimerDuties.h"
#include "support/TableHold.h"

#include <QTest>
#include <QTimer>

#include <thread>

namespace {

using PauseLimitsTest = PauseFixture;

// Seconds used of the pause in this row, as text. Rows follow the order given to SetPauses; in the
// fixture's own list 0 is Almoço and 1 is Banheiro.
QString Used(int nRow)
{
    return MyPausas.vPausa[14][nRow];
}

// With a limit of 2, one pause is inserted as already taken, the next one is allowed and brings
// the count to 2, and the third request is refused.
TEST_F(PauseLimitsTest, CountLimitRefusesAtTheLimitAndPassesBelowIt)
{
    SetPauses({{.sCod = IdText(1), .sDesc = QStringLiteral("Café"), .sQdeAct = QStringLiteral("S"),
                .sQdeVal = QStringLiteral("2")}});
    // Shared by the count and the cleanup. It selects by agent and pause and not by id, so the
    // cleanup also deletes the row that the state machine writes during the test.
    const QString sOfTheDay = QStringLiteral(" FROM tovi_rept_work_colaborador_pausa_consolidado_hist WHERE "
                                             "tovi_work_colaborador_conf_id = %1 AND tovi_call_operacao_pausa_conf_id = %2")
                                  .arg(org.sAgenteCod, IdText(1));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (id, "
                                   "tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id, pause, data) "
                                   "VALUES (%1, %2, %3, NOW(), CURDATE())")
                        .arg(IdText(2), org.sAgenteCod, IdText(1)),
                    QStringLiteral("DELETE") + sOfTheDay);
    ASSERT_TRUE(Ask(QStringLiteral("Café"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    // Three seconds, because a pause without a minimum of its own is still held for two.
    Advance(3000);
    ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));

    // The platform's state machine records the pause just taken: the second of the day.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryValue(QStringLiteral("SELECT COUNT(*)") + sOfTheDay) == u"2"; }, 10000));
    // The refused request returns true as well; the unchanged state and the message tell that no
    // pause began.
    EXPECT_TRUE(Ask(QStringLiteral("Café"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages[0].sText, QStringLiteral("1003 - Quantidade de Pausa Café excedida.\rLiberadas: 2\r"
                                                          "Efetuadas: 2\r\rFavor selecionar uma Pausa diferente."));
    // The start and the end of the one pause taken; the refusal records nothing.
    EXPECT_EQ(Recorded().size(), 2);
}

// A call rings while the day's count of the pause is read (another session
// holds the table): the ring is taken once the request is through, and the
// pause request neither fails nor runs the ring in its middle.
TEST_F(PauseLimitsTest, ACallThatRingsWhileTheCountIsReadIsTakenAfterThePauseRequest)
{
    using namespace std::chrono_literals;
    SetPauses({{.sCod = IdText(1), .sDesc = QStringLiteral("Café"), .sQdeAct = QStringLiteral("S"),
                .sQdeVal = QStringLiteral("3")}});
    TableHold hold(Settings(), QStringLiteral("tovi_rept_work_colaborador_pausa_consolidado_hist"), 10s);
    ASSERT_TRUE(hold.Held());
    bool bRang = false;
    // A zero timer fires as soon as the event loop runs. Should the request process events while
    // it waits for the table, the ring would land in its middle.
    QTimer::singleShot(0, [&bRang] {
        MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING;
        bRang = true;
    });
    // A second thread has to let the table go, since this one is blocked inside Ask. It releases
    // only after someone is seen waiting, so the request really meets the held table.
    std::thread letGo([&hold] {
        while (!hold.Waited())
            std::this_thread::sleep_for(10ms);
        hold.Release();
    });
    ASSERT_TRUE(Ask(QStringLiteral("Café"), PAUSE_ACTION_PAUSEUNPAUSE));
    letGo.join();

    // Still false after the request returned, so no events ran inside it; the ring comes when
    // qWaitFor below runs the loop.
    EXPECT_FALSE(bRang);
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    ASSERT_EQ(Recorded().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bRang; }, 5000));
    // The telephony state is global, so the ring is taken back.
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
}

// Three rows for three cases: no limit, a limit just reached and a limit longer than a day.
// Reaching the limit already counts as exceeding it: 3600 of 3600 seconds is refused.
TEST_F(PauseLimitsTest, TotalLimitOfZeroIsNoLimitAndAReachedLimitIsRefusedWithItsTimes)
{
    SetPauses({{.sCod = QStringLiteral("1"), .sDesc = QStringLiteral("Livre"), .sTotalMax = QStringLiteral("0"),
                .sDuracao = QStringLiteral("99999")},
               {.sCod = QStringLiteral("2"), .sDesc = QStringLiteral("Hora"), .sTotalMax = QStringLiteral("3600"),
                .sDuracao = QStringLiteral("3600")},
               {.sCod = QStringLiteral("3"), .sDesc = QStringLiteral("Dia"), .sTotalMax = QStringLiteral("90000"),
                .sDuracao = QStringLiteral("90000")}});
    // Row 0 has used 99999 seconds, yet a maximum of 0 switches the check off and raises no
    // message.
    EXPECT_TRUE(TValidate::VerifyPauseTotalTime(0));
    EXPECT_TRUE(notifier->messages.isEmpty());

    nLanguage = LANGUAGE_ES;
    EXPECT_TRUE(Ask(QStringLiteral("Hora"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_UNPAUSED);
    // Totals past a day keep their hours.
    EXPECT_FALSE(TValidate::VerifyPauseTotalTime(2));
    ASSERT_EQ(notifier->messages.size(), 2);
    EXPECT_EQ(notifier->messages[0].sText,
              QStringLiteral("1013 - Duración máxima de PausaHora excedida.\rDuración Máxima: 01:00:00\r"
                             "Total utilizado: 01:00:00\r\rPor favor eligir una Pausa diversa."));
    EXPECT_TRUE(notifier->messages[1].sText.contains(QStringLiteral("Duración Máxima: 25:00:00")));
    EXPECT_TRUE(Recorded().isEmpty());
}

// The hourglass shows the pause's own maximum, never what is left of its day's
// total (9:30 of Café's 15 minutes are taken), and nothing for a pause without
// a maximum; a change shows the new pause's.
TEST_F(PauseLimitsTest, HourglassShowsThePausesOwnMaximum)
{
    SetPauses({{.sCod = QStringLiteral("1"), .sDesc = QStringLiteral("Café"), .sTotalMax = QStringLiteral("900"),
                .sDuracao = QStringLiteral("570")},
               {.sCod = QStringLiteral("2"), .sDesc = QStringLiteral("Banheiro"), .sMaxAct = QStringLiteral("S"),
                .sMaxTmp = QStringLiteral("00:10:00"), .sTotalMax = QStringLiteral("900")},
               {.sCod = QStringLiteral("3"), .sDesc = QStringLiteral("Livre")}});
    // An empty sPause means a click on the current pause, which only starts the change; the next
    // step picks the new pause. While a change is pending, the hourglass keeps the old pause's
    // maximum.
    const struct {
        const char *sPause;
        TPauseActions_OPT tAction;
        const char *sShown;
    } vSteps[] = {
        {"Café", PAUSE_ACTION_PAUSEUNPAUSE, "00:00:00"},
        {"", PAUSE_ACTION_CHANGEPAUSE, "00:00:00"},
        {"Banheiro", PAUSE_ACTION_PAUSEUNPAUSE, "00:10:00"},
        {"", PAUSE_ACTION_CHANGEPAUSE, "00:10:00"},
        {"Livre", PAUSE_ACTION_PAUSEUNPAUSE, "00:00:00"},
    };
    for (const auto &step : vSteps) {
        SCOPED_TRACE(step.sPause);
        // Passes the two seconds during which a pause cannot be left.
        Advance(3000);
        ASSERT_TRUE(*step.sPause ? Ask(QString::fromUtf8(step.sPause), step.tAction) : Click(step.tAction));
        EXPECT_EQ(lblPauseMaxDuration->text(), QString::fromLatin1(step.sShown));
    }
    // Five steps leave three records: Café begun, then the changes from 1 to 2 and from 2 to 3.
    // The clicks that start a change record nothing by themselves.
    EXPECT_EQ(Recorded(), (QStringList{"3:1::", "10:1:2:", "10:2:3:"}));
}

// A pause waiting for a service to end shows its maximum once it begins, as
// a pause taken at once does.
TEST_F(PauseLimitsTest, AScheduledPauseShowsItsMaximumOnceItBegins)
{
    SetPauses({{.sCod = QStringLiteral("2"), .sDesc = QStringLiteral("Banheiro"), .sMaxAct = QStringLiteral("S"),
                .sMaxTmp = QStringLiteral("00:10:00")}});
    // During a call the pause is not begun but waits as PAUSE_SCHEDULED.
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    ASSERT_TRUE(Ask(QStringLiteral("Banheiro"), PAUSE_ACTION_PAUSEUNPAUSE));
    ASSERT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_SCHEDULED);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    // Run by hand in place of the timer; once the state is online again this begins the waiting
    // pause.
    RunPauseTimerDuties();
    ASSERT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_PAUSED);
    EXPECT_EQ(lblPauseMaxDuration->text(), QStringLiteral("00:10:00"));
}

// A click at exactly the minimum is still refused, and one millisecond later it is accepted:
// 300000 against 300001 for five minutes. A pause without a configured minimum is held for two
// seconds, so 2000 is refused and 2001 is not.
TEST_F(PauseLimitsTest, MinimumTimeHoldsUpToItsEndAndNotAMomentLonger)
{
    SetPauses({{.sCod = QStringLiteral("1"), .sDesc = QStringLiteral("Curta")},
               {.sCod = QStringLiteral("2"), .sDesc = QStringLiteral("Longa"), .sMinAct = QStringLiteral("S"),
                .sMinTmp = QStringLiteral("00:05:00")}});
    struct Case {
        const char *sPause;
        qint64 nWaitMSecs;
        bool bLeaves;
    };
    const QList<Case> cases{{"Longa", 299000, false}, {"Longa", 300000, false}, {"Longa", 300001, true},
                            {"Curta", 2000, false},   {"Curta", 2001, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sPause) + " after " + std::to_string(c.nWaitMSecs));
        notifier->trayMessages.clear();
        ASSERT_TRUE(Ask(QString::fromUtf8(c.sPause), PAUSE_ACTION_PAUSEUNPAUSE));
        Advance(c.nWaitMSecs);
        // The click returns true even when the pause is held, so the state decides. The refusal is
        // a tray message, not a box.
        ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
        EXPECT_EQ(MyAppControl.MyPauseControl.tState, c.bLeaves ? PAUSE_UNPAUSED : PAUSE_PAUSED);
        if (!c.bLeaves) {
            ASSERT_EQ(notifier->trayMessages.size(), 1);
            EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(
                QStringLiteral("1004 - Pausa em andamento.\rÉ necessário aguardar o tempo mínimo de:\r") +
                (c.sPause == std::string("Longa") ? QStringLiteral("00:05:00") : QStringLiteral("00:00:02"))));
            // Longer than the longest minimum, so the held pause can now be ended and the next
            // case starts unpaused.
            Advance(400000);
            ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
        }
    }
}

// The used seconds pile up in the list over several pauses: 3725 for the first, then 60 more from
// the second make 3785.
TEST_F(PauseLimitsTest, EndedPausesAddTheirWholeLengthToThePauseLeft)
{
    // 1 h 2 min 5 s.
    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    Advance(3725000);
    ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(Used(0), QStringLiteral("3725"));

    // A change from A to B counts for A.
    ASSERT_TRUE(Ask(QStringLiteral("Almoço"), PAUSE_ACTION_PAUSEUNPAUSE));
    Advance(60000);
    ASSERT_TRUE(Click(PAUSE_ACTION_CHANGEPAUSE));
    // The change is complete only here, when the new pause is chosen. Almoço gets its 60 seconds
    // now, and Banheiro starts from 0.
    ASSERT_TRUE(Ask(QStringLiteral("Banheiro"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(Used(0), QStringLiteral("3785"));
    EXPECT_EQ(Used(1), QStringLiteral("0"));

    // Past midnight and past a day: 23:30 to 00:40 two days later.
    Advance(10000);
    ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    now = QDateTime(QDate(2026, 3, 2), QTime(23, 30));
    ASSERT_TRUE(Ask(QStringLiteral("Banheiro"), PAUSE_ACTION_PAUSEUNPAUSE));
    // From 23:30 on the 2nd to 00:40 on the 4th is 25 h 10 min, or 90600 seconds. With the 10
    // seconds Banheiro had before, the total is 90610.
    now = QDateTime(QDate(2026, 3, 4), QTime(0, 40));
    // Refreshes the duration label, which moving the clock alone does not do.
    RunPauseTimerDuties();
    EXPECT_EQ(lblPauseDuration->text(), QStringLiteral("25:10:00"));
    ASSERT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(Used(1), QString::number(10 + 25 * 3600 + 600));
}

// The name is matched without regard to case or outer blanks, so "  almoço " finds its row and
// goes from 0 to 30. Treino is in the list, but as type A, and is not found.
TEST_F(PauseLimitsTest, TotalTimeUpdateRefusesWhatItCannotCount)
{
    // Makes the used time of Banheiro unreadable as a number; the update must report that and
    // return false, not count from zero.
    MyPausas.vPausa[14][1] = QStringLiteral("12a");
    const struct {
        QString sName;
        bool bCounted;
        const char *sLog;
    } cases[]{{QStringLiteral("  almoço "), true, "Now my Used Pause Duration is 30"},
              {QStringLiteral("Login"), false, nullptr},
              {QStringLiteral(" "), false, nullptr},
              {QStringLiteral("Treino"), false, "Pause Index not found for PauseName: Treino"},
              {QStringLiteral("Banheiro"), false, "Failed to convert: \"12a\" to Integer."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sName.toStdString());
        EXPECT_EQ(TValidate::UpdatePauseTotalTime(c.sName, 30), c.bCounted);
        // Where no log text is given, the result alone is checked.
        if (c.sLog) {
            EXPECT_EQ(LogLinesWith(QString::fromUtf8(c.sLog)).size(), 1);
        }
    }
}

// A code must lead to a name in the list and from there to an item of the selector. The two
// failures have different log lines, which tell at which step the lookup ended.
TEST_F(PauseLimitsTest, PauseByCodeIsFoundOnlyAmongTheHandChosenPausesOfTheSelector)
{
    QString sName;
    int nIndex = 0;
    bool bXfer = true;
    bool bDial = true;
    SetPauses({{.sCod = QStringLiteral("101"), .sDesc = QStringLiteral("Almoço"), .sChamadaAtiva = QStringLiteral("S"),
                .sXfer = QStringLiteral("Y")},
               {.sCod = QStringLiteral("103"), .sDesc = QStringLiteral("Treino"), .sTipo = QStringLiteral("A")},
               {.sCod = QStringLiteral("104"), .sDesc = QStringLiteral("Nova")}});
    EXPECT_TRUE(TValidate::GetPauseByID(QStringLiteral("101"), sName, nIndex, bXfer, bDial));
    EXPECT_EQ(sName, QStringLiteral("Almoço"));
    EXPECT_EQ(nIndex, cboPause->findText(QStringLiteral("Almoço")));
    EXPECT_TRUE(bXfer);
    EXPECT_TRUE(bDial);

    // The four outputs still hold what the lookup of 101 gave, so the checks below show that a
    // failed lookup clears them and does not leave the former pause behind.
    EXPECT_FALSE(TValidate::GetPauseByID(QStringLiteral("103"), sName, nIndex, bXfer, bDial));
    EXPECT_EQ(LogLinesWith(QStringLiteral("Pause Error, sPauseName not found for sPauseID:103")).size(), 1);
    EXPECT_TRUE(sName.isEmpty());
    EXPECT_EQ(nIndex, -1);
    EXPECT_FALSE(bXfer || bDial);
    // In the list but not in the selector.
    EXPECT_FALSE(TValidate::GetPauseByID(QStringLiteral("104"), sName, nIndex, bXfer, bDial));
    EXPECT_EQ(LogLinesWith(QStringLiteral("Pause Error, nPauseIndex not found for sPauseID:104")).size(), 1);
}

// "1h30" is not in the hh:mm:ss form used for the other times. Unlike a refusal by a limit, this
// makes the request return false.
TEST_F(PauseLimitsTest, ConfiguredTimeThatIsNoTimeFailsAndLeavesThePauseRecordAsItWas)
{
    SetPauses({{.sCod = QStringLiteral("1"), .sDesc = QStringLiteral("Torta"), .sMaxAct = QStringLiteral("S"),
                .sMaxTmp = QStringLiteral("1h30")}});
    EXPECT_FALSE(Ask(QStringLiteral("Torta"), PAUSE_ACTION_PAUSEUNPAUSE));
    EXPECT_EQ(LogLinesWith(QStringLiteral("during PauseControl Process.")).size(), 1);
    // Nothing may be half done: the pause's name and code stay empty and no call reaches the state
    // machine, so the agent is still unpaused on both sides.
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    EXPECT_EQ(pause.tState, PAUSE_UNPAUSED);
    EXPECT_TRUE(pause.sPauseName.isEmpty());
    EXPECT_TRUE(pause.sPauseID.isEmpty());
    EXPECT_TRUE(Recorded().isEmpty());
}

} // namespace
