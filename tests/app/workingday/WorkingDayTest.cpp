#include "ProgramUnderTest.h"
#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QElapsedTimer>

#include <csignal>

namespace {

// The real program against the development platform, driven through its
// windows by a scripted agent in a process of its own.
class WorkingDayTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // A run that stopped half-way may have left the restrictive pause flagged.
        ASSERT_TRUE(Exec(QStringLiteral(
            "UPDATE tovi_dash_pabx_serv_fila_de_atendimento SET pausa_restritiva = 'N', panic_button_act = 'N' "
            "WHERE id = 4901")));
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        sFirstRelease = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_rept_call_agente_unlock_hist"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void Start()
    {
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_WORKING_DAY_DRIVER), QStringLiteral(KYT_SCREENSHOT),
                                  QStringLiteral(KYT_SOUND_SOCKET)));
    }

    QStringList LastLogLines(const char *channel, int nCount) const
    {
        return program.LastLogLines(channel, nCount);
    }

    // The agent's state records and queue entries since the test began, in the order they were called:
    // "state <action>:<pause>:<parameter>" and "queue <queue>:<paused>:<pause>:<active>".
    QStringList AgentCalls() const
    {
        const QString sCalls = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CASE proc_name WHEN 'spAgentStateMachine' THEN CONCAT('state ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 2), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 8), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 10), '|', -1)) ELSE CONCAT('queue ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 2), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 8), '|', -1), ':', "
                           "SUBSTRING_INDEX(arguments, '|', -1)) END ORDER BY id SEPARATOR ',') "
                           "FROM tovi_kytagent_dev_call_log WHERE id > %1 AND ((proc_name = 'spAgentStateMachine' "
                           "AND arguments LIKE '4901|%') OR (proc_name = 'spAgentFoneQueueMemberInsert' AND "
                           "arguments LIKE 'SIP/4901|%'))")
                .arg(sFirstCall));
        return sCalls.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    ProgramUnderTest program;
    QProcess &driver = program.driver;
    QStringList &printed = program.printed;
    QString sFirstCall;
    QString sFirstRelease;
};

TEST_F(WorkingDayTest, TheAgentsDayFromLoginToTheEndSignalIsRecordedInOrder)
{
    Start();
    for (const char *step : {"login-window", "main-window", "working", "paused", "unpaused", "locked", "expired",
                             "released", "help-requested"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    const QString sHelpRequest =
        QStringLiteral("SELECT panic_button_act FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = 4901");
    ASSERT_EQ(QueryValue(sHelpRequest), QStringLiteral("Y"));

    QElapsedTimer ending;
    ending.start();
    SignalIfRunning(driver, SIGTERM);
    ASSERT_TRUE(driver.waitForFinished(25000));
    EXPECT_LT(ending.elapsed(), 20000);
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 0);
    printed += QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(printed.filter(QStringLiteral("BOX")).isEmpty()) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("ENDED 0")));

    // Logged in, entered paused into the team's queues (the chat queue without
    // phone service inactive), out of the login pause, a coffee break, the
    // locking pause; the end signal unpauses it and logs out as a session end.
    EXPECT_EQ(AgentCalls(), (QStringList{"state 1:L:", "queue 310:1:10001:N", "queue 2:1:10001:Y",
                                         "queue 1:1:10001:Y", "state 3:10001:", "state 4:10001:1", "state 3:1:",
                                         "state 4:1:1", "state 3:2:", "state 4:2:1", "state 2::5"}));
    // The supervisor's release of the expired pause, once.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', tovi_work_colaborador_conf_id, "
                                        "sup_tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id)) "
                                        "FROM tovi_rept_call_agente_unlock_hist WHERE id > ") +
                         sFirstRelease),
              QStringLiteral("4901|1|2"));
    // The call for help the agent left raised is withdrawn as the program ends.
    EXPECT_EQ(QueryValue(sHelpRequest), QStringLiteral("N"));
    EXPECT_EQ(QueryValue(QStringLiteral(
                  "SELECT pausa_restritiva FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = 4901")),
              QStringLiteral("N"));

    // The logs on disk end with the supervisor's release, the call for help
    // and the signal; of the close-down itself only the telephony
    // controller's farewell is kept.
    const QString sFarewell = QStringLiteral("TValidateTelephony.Destroy: Destroying TValidateTelephony.");
    EXPECT_TRUE(LastLogLines("APP", 1).value(0).endsWith(
        QStringLiteral("SessionEnd.Watch: Signal 15 received: ending the session.")))
        << LastLogLines("APP", 1).join('\n').toStdString();
    const QStringList vGeneral = LastLogLines("GENERAL", 2);
    EXPECT_TRUE(vGeneral.value(0).endsWith(QStringLiteral("SessionEnd.Watch: Signal 15 received: ending the session.")))
        << vGeneral.join('\n').toStdString();
    EXPECT_TRUE(vGeneral.value(1).endsWith(sFarewell)) << vGeneral.join('\n').toStdString();
    const QStringList vValidate = LastLogLines("VALIDATE", 9);
    EXPECT_TRUE(vValidate.value(8).endsWith(sFarewell)) << vValidate.join('\n').toStdString();
    EXPECT_FALSE(vValidate
                     .filter(QStringLiteral("TValidate.LoginSupervisor: After calling InsertLoginSup process. "
                                            "(Returned: 0)"))
                     .isEmpty())
        << vValidate.join('\n').toStdString();
}

} // namespace
