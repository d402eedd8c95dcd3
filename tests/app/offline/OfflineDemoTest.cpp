/*
 * Runs the real program twice against the demo database and compares what its driver prints with
 * what the tables hold. SetUp adds conversation 7597 with no agent; the first login opens and
 * cancels a reply, runs a refresh cycle and is ended, and the second looks at message 7526 again.
 * Both logins share the program's home folder and the database, so a read mark can pass from one
 * to the other. TearDown then removes the added rows and resets the mark.
 */
#include "OfflineProgramFixture.h"

#include <QTest>

namespace {

// The agent caixa on the demo platform as it ships, through the real program:
// a reply offers the queue's prepared answers, the stock's refresh cycle takes
// a message waiting in the pool, and a message read stays read at the next
// login.
class OfflineDemoTest : public OfflineProgramFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(Exec(QStringLiteral("CALL spDevRedateOfflineMessages()")));
        // As tools/dev-platform message puts it: the demo team's e-mail queue, no agent yet.
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                        "tovi_call_empresa_conf_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                        "tovi_atend_mensageria_conf_id, canal, assunto, assunto_original) VALUES "
                                        "(7597, NULL, 1, 2, 1, 1, TO_BASE64('Pedido do pool'), 'Pedido do pool')")));
        // Goes in after its conversation, which its second column names. Both rows have a NULL
        // agent, so the later check for 7501 can pass only once the message has been assigned.
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                        "tovi_work_colaborador_conf_id, datahora, data, tipo, nome, email, mensagem) "
                                        "VALUES (7597, 7597, NULL, NOW(), CURDATE(), 1, 'Mariana Duarte', "
                                        "'mariana.duarte@example.com', TO_BASE64('Olá.'))")));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        // Has to follow Prepare, because it appends to the Config.ini in the program's home
        // folder.
        ASSERT_TRUE(WaitASecondForThePool());
        SpeakTheParametersLanguage();
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_READ"), QStringLiteral("7526"));
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_POOLED"), QStringLiteral("7597"));
    }

    void TearDown() override
    {
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 7597"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = 7597"));
        // Message 7526 is not added by this test, so its mark is reset and the row stays. Left at
        // 'Y', the mark would satisfy the next run's is_read check before anything was read.
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_read = 'N' WHERE id = 7526"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_work_colaborador_conf_id = '7501'"));
        OfflineProgramFixture::TearDown();
    }

    // A login of the same program folder, in the phase given.
    bool StartLogin(const char *sPhase)
    {
        // The driver chooses its steps from this variable as it starts, "again" for the next login
        // and otherwise the first, so it is set before Start.
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_PHASE"), QString::fromLatin1(sPhase));
        return program.Start(QStringLiteral(KYT_OFFLINE_DEMO_DRIVER), QStringLiteral(KYT_SCREENSHOTS),
                             QStringLiteral(KYT_SOUND_SOCKET));
    }
};

TEST_P(OfflineDemoTest, TheAgentGetsAnswersAndPooledMessagesAndKeepsReadMarksAcrossLogins)
{
    ASSERT_TRUE(StartLogin("first"));
    for (const char *step : {"login-window", "registered", "available", "lists", "selected", "replying", "cancelled",
                             "cycled", "finished"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    EXPECT_EQ(Fact("answer-groups"), QStringLiteral("Saudações")) << "the reply's queue offers its prepared answers";
    EXPECT_TRUE(program.LogLinesWith(QStringLiteral("8018 - ")).isEmpty());
    EXPECT_EQ(Fact("cycle"), QStringLiteral("started"));
    // A negative count means the cycle ended without asking the pool. Printing it tells that case
    // from a request that did not bring the message.
    EXPECT_EQ(Fact("pulled"), QStringLiteral("yes")) << "requested " << Fact("requested").toStdString();
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT tovi_work_colaborador_conf_id FROM tovi_core_contatos_msg_ctrl WHERE id = 7597")),
              QStringLiteral("7501"));
    // Polled for up to 15 seconds, since the driver's last step does not wait for the mark to
    // reach the database. The wait comes before the program is ended.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return QueryValue(QStringLiteral("SELECT is_read FROM tovi_core_contatos_msg_hist WHERE id = 7526")) ==
                   QLatin1String("Y");
        },
        15000))
        << "the message read is kept read";
    EndTheProgram();

    ASSERT_TRUE(StartLogin("again"));
    for (const char *step : {"login-window", "main-window", "lists", "shown", "finished"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    EXPECT_EQ(Fact("read-bold"), QStringLiteral("no")) << "the next login lists it as read";
}

INSTANTIATE_TEST_SUITE_P(Portuguese, OfflineDemoTest, ::testing::Values(0));

} // namespace
