/*
 * Checks the inbox from two sides: the facts the driver prints about the windows, and the event
 * rows the program leaves in the database. SetUp prepares the data and the language and starts the
 * program, so the test body waits for the steps and then compares. The facts are read after the
 * last step. The event rows are polled at the end, because they may arrive later than the windows
 * change.
 */
#include "OfflineProgramFixture.h"

#include <QTest>

namespace {

// The agent caixa's inbox through the real program, driven through its
// windows by a scripted agent in a process of its own, once per language.
class OfflineInboxTest : public OfflineProgramFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(Exec(QStringLiteral("CALL spDevRedateOfflineMessages()")));
        const QString sSteps = QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_work_colaborador_conf_id = '7501'");
        // The same DELETE runs now and again as the cleanup. The test expects exactly two
        // readMessage rows, and the agent's rows from an earlier run would raise that count.
        ExecWithCleanup(sSteps, sSteps);
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        SpeakTheParametersLanguage();
        // A percent sign, an underscore, a quote and an escaped quote: taken literally they match one subject only.
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_SEARCH"), QStringLiteral("50%_off d'Ávila \\' fim"));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_OFFLINE_DRIVER), QStringLiteral(KYT_SCREENSHOTS),
                                  QStringLiteral(KYT_SOUND_SOCKET)));
    }
};

TEST_P(OfflineInboxTest, TheAgentReadsSearchesAndRepliesToTheMessages)
{
    for (const char *step : {"login-window", "main-window", "lists", "selected", "stepped", "searched", "replied",
                             "released", "finished"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();

    // Indexed by the test parameter, so 2 expects "Hoy (26)". The 26 counts the whole group while
    // 25 entries are listed, which is why the next button has to be on.
    const char *const sToday[] = {"Hoje (26)", "Today (26)", "Hoy (26)"};
    EXPECT_EQ(Fact("today"), QString::fromLatin1(sToday[GetParam()]));
    EXPECT_EQ(Fact("entries"), QStringLiteral("25"));
    EXPECT_EQ(Fact("next"), QStringLiteral("on"));
    EXPECT_EQ(Fact("sign"), QStringLiteral("20")) << "the module button shows that messages are unread";
    EXPECT_EQ(Fact("selected"), QStringLiteral("7526"));
    EXPECT_EQ(Fact("subject"), QStringLiteral("[H-7526] Solicitação de orçamento"));
    EXPECT_EQ(Fact("from"), QStringLiteral("José Ávila <cliente26@cliente.example>"));
    EXPECT_EQ(Fact("body"), QStringLiteral("Olá, gostaria de um orçamento.|Atenção: até sexta."));
    EXPECT_EQ(Fact("attachments"), QStringLiteral("3"));
    EXPECT_EQ(Fact("typed"), QStringLiteral("50%_off d'Ávila \\' fim"));
    // In an SQL LIKE pattern % and _ are wildcards and a backslash escapes, so text passed on
    // unescaped could find other subjects, or none.
    EXPECT_EQ(Fact("found"), QStringLiteral("7522")) << "the search takes its text literally";
    EXPECT_EQ(Fact("search-shown"), QStringLiteral("yes"));
    EXPECT_EQ(Fact("reply-subject"), QStringLiteral("Re: Solicitação de orçamento"));
    EXPECT_EQ(Fact("reply-to"), QStringLiteral("cliente26@cliente.example"));
    EXPECT_EQ(Fact("held-while-open"), QStringLiteral("1"));
    EXPECT_EQ(Fact("held-after-read"), QStringLiteral("0")) << "a closed reply tab holds nothing";
    const QStringList vBoxes = program.printed.filter(QStringLiteral("BOX"));
    // Stops the test unless there is exactly one box, since first() below needs a list that is not
    // empty.
    ASSERT_EQ(vBoxes.size(), 1) << program.printed.join('\n').toStdString();
    EXPECT_TRUE(vBoxes.first().contains(QStringLiteral("BOX 8002 - "))) << "Cancel asks before a written tab closes";

    StopBackgroundWork();
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            // One row each for 7526 and 7525 makes 2; a second row for either would make 3.
            return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE "
                                             "tovi_core_contatos_msg_hist_id IN ('7526', '7525') AND evento = 'readMessage'")) ==
                   QLatin1String("2");
        },
        15000))
        << "the selected message and the one stepped to are recorded read, once each, also when a read restores one";
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineInboxTest, ::testing::Values(0, 1, 2));

} // namespace
