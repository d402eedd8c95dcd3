#include "ClassificationRows.h"
#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/DemoClickToCall.h"
#include "support/HostileMarkupTexts.h"
#include "support/ProcessSignal.h"

#include <QFileInfo>

#include <csignal>

namespace {

// The real program, logged in as the working-day agent and registered with
// the development PBX, driven through the telephony tab in a process of its own.
class CallsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        sFirstHist = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_core_contatos_hist"));
        sFirstPause =
            QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_rept_work_colaborador_pausa_consolidado_hist"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void Start(const QString &sScript = QString())
    {
        program.SetEnvironment(QStringLiteral("KYT_CALLS_SCRIPT"), sScript);
        program.SetEnvironment(QStringLiteral("KYT_CALLS_SHOTS"), QStringLiteral(KYT_SHOTS));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_CALLS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    // Runs the driver's script through its steps, in order, and ends it.
    void RunThrough(const QString &sScript, std::initializer_list<const char *> vSteps)
    {
        Start(sScript);
        const QString sWrong = program.RunThrough(vSteps);
        ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    }

    // The agent-history events and SIP states recorded for agent 4901 since the
    // test began, in order: "hist <event>:<action>" and "sip <state>".
    QStringList CallRecords() const
    {
        const QString sCalls = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CASE proc_name WHEN 'spLogAgentHistInsert' THEN CONCAT('hist ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 5), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1)) ELSE CONCAT('sip ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 7), '|', -1)) END ORDER BY id SEPARATOR ',') "
                           "FROM tovi_kytagent_dev_call_log WHERE id > %1 AND ((proc_name = 'spLogAgentHistInsert' "
                           "AND arguments LIKE '%|4901|%') OR (proc_name = 'spSipStateMachine_v3' AND "
                           "arguments LIKE '4901|%'))")
                .arg(sFirstCall));
        return sCalls.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The calls of agent 4901 the platform wrote into the call history since
    // the test began, as the History reads them: "<class> <action> <ended>"
    // (class 2 out; action 10 answered, 11 not), each with its talk time.
    QStringList CallHistoryRows() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(c.class, ' ', h.call_action, ' ', h.has_call_ended, "
                                         "IF(h.call_answered_duration IS NULL, ' no talk time', '')) ORDER BY h.id "
                                         "SEPARATOR ',') FROM tovi_core_contatos_hist h JOIN tovi_core_contatos_ctrl c "
                                         "ON c.id = h.tovi_core_contatos_ctrl_id WHERE h.id > %1 AND "
                                         "h.tovi_work_colaborador_conf_id = 4901 AND c.data = CURDATE()")
                              .arg(sFirstHist))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The pauses of agent 4901 written since the test began: "<pause> <active>".
    QStringList PausesRecorded() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(tovi_call_operacao_pausa_conf_id, ' ', active) "
                                         "ORDER BY id SEPARATOR ',') FROM tovi_rept_work_colaborador_pausa_consolidado_hist "
                                         "WHERE id > %1 AND tovi_work_colaborador_conf_id = 4901")
                              .arg(sFirstPause))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The classifications agent 4901 stored since the test began, in order,
    // as "<phone>|<queue>|<classification>|<sub-classification>|<observation>|<event>".
    QStringList StoredClassifications() const
    {
        enum { Telefone = 10, Fila = 11, Classif = 21, SubClassif = 22, Obs = 23, Event = 40 };
        return ClassificationRows::Picked(QueryValue(ClassificationRows::Query(sFirstCall)),
                                             {Telefone, Fila, Classif, SubClassif, Obs, Event});
    }

    // A call of the customer the driver classified on the panel: "Fila
    // Suporte", "Informação", "Dúvida respondida" and the call's observation.
    static QString Classified(const char *sCall, const char *sEvent)
    {
        return QStringLiteral("1133334444|2|52|53|Chamada %1 classificada.|%2")
            .arg(QLatin1String(sCall), QLatin1String(sEvent));
    }

    ProgramUnderTest program;
    QString sFirstCall;
    QString sFirstHist;
    QString sFirstPause;
};

TEST_F(CallsTest, CallsTakenAndPlacedFromTheTelephonyTabReachThePBXAndAreRecordedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QString(), {"login-window", "registered", "available", "ringing", "in-call",
        "held", "resumed", "tones-and-recording", "wrap-up", "second-call", "second-ringing", "second-keys",
        "second-in-call", "caller-hung-up", "pbx", "dial", "dialled-in-call", "dialled-ended", "dial-busy", "busy-keys",
        "refused", "busy-ended", "dial-timeout", "timeout-keys", "timed-out", "timeout-ended", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // The ring flashed the window.
    EXPECT_EQ(program.Facts(QStringLiteral("flash")), QStringList{QStringLiteral("2")}) << story;
    // Each caller played its whole scenario: the re-INVITEs of hold and
    // resume, and the BYEs both ways.
    EXPECT_EQ(program.Facts(QStringLiteral("peer")), QStringList(2, QStringLiteral("ok"))) << story;
    // The end signal's close-down stopped the user agent: the PBX got its un-REGISTER.
    EXPECT_EQ(program.Facts(QStringLiteral("unregistered")), QStringList{QStringLiteral("yes")}) << story;
    // The agent ended the first call (BY_AGENT), the caller the second (BY_REMOTE).
    EXPECT_EQ(program.Facts(QStringLiteral("ended-by")), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << story;
    // The PBX took the call only with the whole dial string, as the agent sent it.
    const QStringList vDial = program.Facts(QStringLiteral("dial"));
    ASSERT_EQ(vDial.size(), 1) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("invite")), vDial) << story;
    EXPECT_TRUE(vDial.first().endsWith(QStringLiteral("*1123456789"))) << story;
    const QStringList vRecording = program.Facts(QStringLiteral("recording"));
    ASSERT_EQ(vRecording.size(), 1) << story;
    EXPECT_TRUE(QFileInfo(vRecording.first()).size() > 44) << story;

    // The two calls in as the agent classified them on the panel, ended by
    // the agent and by the caller; the two calls out classified at once,
    // with nothing chosen, the busy one as ended by the system.
    EXPECT_TRUE(program.Facts(QStringLiteral("unclassified")).isEmpty()) << story;
    EXPECT_EQ(StoredClassifications().join(u'\n').toStdString(),
              QStringList({Classified("1", "COMPLETEAGENT"), Classified("2", "COMPLETECALLER"),
                           QStringLiteral("1123456789|1|0|0||COMPLETEAGENT"),
                           QStringLiteral("1199998888|1|0|0||COMPLETESYSTEM"),
                           QStringLiteral("1199997777|1|0|0||COMPLETESYSTEM")})
                  .join(u'\n')
                  .toStdString())
        << story;

    // Registered; each call in, rung, answered, ended into the wrap-up (10) and
    // freed by the panel's classification (11, 1); registered with the
    // run's PBX; the call out dialled (5), answered and ended; the busy one
    // dialled, refused (6) and ended; the one that timed out (408) likewise;
    // the close-down leaves no user agent (0).
    const QString sAnsweredCall = QStringLiteral("sip 9 hist TEL_CALL:ANSWER sip 4 sip 4 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1");
    EXPECT_EQ(CallRecords().join(u' ').toStdString(),
              (QStringLiteral("sip 3 sip 3 sip 1 ") + sAnsweredCall + u' ' + sAnsweredCall +
               QStringLiteral(" sip 3 sip 3 sip 1 hist TEL_CALL:DIAL sip 5 hist TEL_CALL:ANSWER sip 4 "
                              "hist TEL_CALL:HANGUP sip 1 sip 11 sip 1 hist TEL_CALL:DIAL sip 5 sip 6 "
                              "hist TEL_CALL:HANGUP sip 1 sip 11 sip 1 hist TEL_CALL:DIAL sip 5 sip 6 "
                              "hist TEL_CALL:HANGUP sip 1 sip 11 sip 1 sip 0"))
                  .toStdString())
        << story;

    // The platform wrote the three calls out into the call history, the
    // answered one and the two that were not, each ended; the two wrap-ups are
    // the system pause "Pós-atendimento" (10002) of the pause history.
    EXPECT_EQ(CallHistoryRows(), (QStringList{QStringLiteral("2 10 1"), QStringLiteral("2 11 1"), QStringLiteral("2 11 1")}))
        << story;
    EXPECT_EQ(PausesRecorded().filter(QStringLiteral("10002 ")), (QStringList{QStringLiteral("10002 N"), QStringLiteral("10002 N")}))
        << story;
}

// Calls that end before or outside a normal talk leave the line free with
// nothing of the call left on the agent's side.
TEST_F(CallsTest, CallsEndedBeforeOrOutsideATalkLeaveTheLineFreeAndAreRecordedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("aborts"), {"login-window", "registered", "available",
        "missed-ringing", "missed", "refuse-ringing", "refused", "held-ringing", "held-in-call", "held",
        "held-hung-up", "not-taking-calls", "refused-while-away", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Each customer played its whole part: the CANCEL answered with 487, the
    // refusals with 603, the hold's re-INVITE and the customer's BYE.
    EXPECT_EQ(program.Facts(QStringLiteral("missed")), QStringList{QStringLiteral("ok wrap-up 0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("refused")), QStringList{QStringLiteral("ok wrap-up 1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("held-call")), QStringList{QStringLiteral("ok wrap-up 1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("away")), QStringList{QStringLiteral("ok")}) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("unclassified")).isEmpty()) << story;
    // The refused call and the held one, classified on the panel; the missed
    // one had no wrap-up. The observation's "-" is stored as its entity.
    EXPECT_EQ(StoredClassifications().join(u'\n').toStdString(),
              QStringList({Classified("refused", "COMPLETEAGENT"), Classified("held&#45;call", "COMPLETECALLER")})
                  .join(u'\n')
                  .toStdString())
        << story;
    // The customer who hung up while held ended the hold with the call: the
    // button shows a line not held again.
    EXPECT_EQ(program.Facts(QStringLiteral("held-after")), QStringList{QStringLiteral("0 hold-picture 4 ended-by 2")})
        << story;

    // Registered; the missed call rung and ended without a wrap-up; the
    // refused one rung and ended into the wrap-up (10) like any call the agent
    // ends; the held one answered, ended by the customer into the wrap-up; the
    // call while away never rang.
    EXPECT_EQ(CallRecords().join(u' ').toStdString(),
              "sip 3 sip 3 sip 1 sip 9 hist TEL_CALL:HANGUP sip 1 sip 9 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1 "
              "sip 9 hist TEL_CALL:ANSWER sip 4 sip 4 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1 sip 0")
        << story;
}

// The team answers at once: the call is taken without a click.
TEST_F(CallsTest, TheTeamsAutoAnswerTakesTheCallWithoutAClick)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET fone_atendimento_auto_act = 'Y' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_conf SET fone_atendimento_auto_act = 'N' WHERE id = 1"));
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("auto-answer"), {"login-window", "registered", "available",
        "auto-in-call", "auto-ended", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("auto")), QStringList{QStringLiteral("ok wrap-up 1")}) << story;
    EXPECT_EQ(StoredClassifications().join(u'\n').toStdString(), Classified("auto", "COMPLETECALLER").toStdString())
        << story;
    EXPECT_EQ(CallRecords().join(u' ').toStdString(),
              "sip 3 sip 3 sip 1 sip 9 hist TEL_CALL:ANSWER sip 4 sip 4 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1 sip 0")
        << story;
}

// A double click on the hang-up button of a call in talk, the second click
// while the line hangs up: the call is hung up once and nothing else is done
// or shown.
TEST_F(CallsTest, ADoubleClickOnHangUpHangsUpOnceAndShowsNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("double-hang-up"), {"login-window", "registered", "available",
        "double-ringing", "double-in-call", "double-hung-up", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("6010")).isEmpty()) << story;
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("double")), QStringList{QStringLiteral("ok wrap-up 1")}) << story;
    // Ended by the agent (BY_AGENT) and classified once on the panel.
    EXPECT_EQ(StoredClassifications().join(u'\n').toStdString(), Classified("double", "COMPLETEAGENT").toStdString())
        << story;
    EXPECT_EQ(CallRecords().join(u' ').toStdString(),
              "sip 3 sip 3 sip 1 sip 9 hist TEL_CALL:ANSWER sip 4 sip 4 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1 sip 0")
        << story;
}

// With the PBX check off anything that reaches the agent's SIP port writes the
// call's ids and queue name: the panel shows them as written, reads no file,
// and the program goes on to answer the caller's BYE.
TEST_F(CallsTest, MarkupInTheCallersDisplayNameIsShownAsWrittenAndTheCallEndsNormally)
{
    const QString sImage = program.home.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(SaveProbePicture(sImage));
    program.SetEnvironment(QStringLiteral("KYT_CALLS_PROBE"), sImage);
    const FileOpenWatch watch(sImage);
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("display"), {"login-window", "registered", "available",
        "display-ringing", "display-in-call", "display-hung-up", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("markup-labels")), QStringList{QStringLiteral("[]")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("lblTelephonyCallInfoHistID")), QStringList{QStringLiteral("<img src=/dev/zero>")})
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("lblTelephonyCallInfoCtrlID")), QStringList{QStringLiteral("<b>bold</b>")})
        << story;
    const QStringList vHints = program.Facts(QStringLiteral("hint"));
    ASSERT_EQ(vHints.size(), 2) << story;
    EXPECT_TRUE(vHints[0].endsWith(QStringLiteral(": <font size=7>SUPERVISOR</font>"))) << vHints[0].toStdString();
    EXPECT_TRUE(vHints[1].endsWith(QStringLiteral(": <img src=%1>").arg(sImage))) << vHints[1].toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("display")), QStringList{QStringLiteral("ok wrap-up 1")}) << story;
    EXPECT_FALSE(watch.Opened());
}

// A telephone link opened on the agent's desktop, as a browser opens it: the
// real xdg-open starts the program through its desktop entry, that start hands
// the link to the program already running, and the PBX gets the call.
TEST_F(CallsTest, ATelephoneLinkOpenedOnTheDesktopPutsTheCleanedNumberOnThePBX)
{
    const LinkDesktop links(QStringLiteral(KYT_PROGRAM));
    ASSERT_TRUE(links.Ready()) << links.Error().toStdString();
    Start(QStringLiteral("click-to-call"));
    for (const char *step : {"login-window", "registered", "available", "link"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();

    const QString sOpened = DemoClickToCall::Open(links, program.home.path(), QStringLiteral("tel:+55 11 3333-4444"));
    EXPECT_FALSE(sOpened.startsWith(QLatin1String("FAILED"))) << sOpened.toStdString();
    for (const char *step : {"link-in-call", "link-ended", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    const QStringList vDial = program.Facts(QStringLiteral("dial"));
    ASSERT_EQ(vDial.size(), 1) << story;
    EXPECT_TRUE(vDial.first().endsWith(QStringLiteral("*551133334444"))) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("invite")), vDial) << story;
    // The number box is emptied as the call begins, neither the number nor its prompt.
    EXPECT_EQ(program.Facts(QStringLiteral("number-box")), QStringList{QStringLiteral("[]")}) << story;
    // Dialled once, answered by the PBX and ended by the agent.
    EXPECT_TRUE(CallRecords().join(u' ').endsWith(
        QStringLiteral("hist TEL_CALL:DIAL sip 5 hist TEL_CALL:ANSWER sip 4 hist TEL_CALL:HANGUP sip 1 sip 11 sip 1 sip 0")))
        << CallRecords().join(u' ').toStdString();
}

} // namespace
