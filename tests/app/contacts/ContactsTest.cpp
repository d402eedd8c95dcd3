#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent, works the contacts
// list and opens contact 7 from the list and from a call's screen pop.
class ContactsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // The demo contacts' ages count from now, whenever the database was loaded.
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = DATE_SUB(NOW(), INTERVAL ELT(1 + (id - 80000) % 6, "
                               "10, 7200, 36000, 172800, 432000, 864000) SECOND) WHERE id BETWEEN 80001 AND 80030")));
        // Mariana Duarte is not viewed yet: her opening marks her viewed on the server.
        ExecWithCleanup(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET visualizado_act = 'N' WHERE id = 7"),
                        QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET visualizado_act = 'Y' WHERE id = 7"));
        sLastEvent = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_vcrm_cliente_contato_step_hist"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
    QString sLastEvent;
};

TEST_F(ContactsTest, AgentPagesFiltersSearchesAndOpensAContactFromTheListAndFromACall)
{
    program.SetEnvironment(QStringLiteral("KYT_CONTACTS_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "searched-percent", "searched-name",
                             "opened", "refreshed", "ctrl-1", "ringing", "popped", "contact-of-call"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Agent 4901's 31 contacts: 21 not viewed, 23 not contacted; pages of 25, newest first.
    EXPECT_EQ(fact("first-page"), QStringLiteral("31/21/23|1-25 de 31")) << story;
    EXPECT_TRUE(fact("page-names").startsWith(QStringLiteral("Ana Sobrenome30,Fabio Sobrenome29,"))) << story;
    EXPECT_EQ(fact("second-page"), QStringLiteral("31/21/23|26-31 de 31")) << story;
    EXPECT_TRUE(fact("second-names").endsWith(QStringLiteral(",Mariana Duarte"))) << story;
    // The hot leads of the last hour: 80006, 80012, 80018, 80024, 80030.
    EXPECT_TRUE(fact("hot-leads").startsWith(QStringLiteral("5/"))) << story;
    EXPECT_EQ(fact("percent"), QString()) << story;
    EXPECT_EQ(fact("duarte"), QStringLiteral("Otavio Duarte Lima,Mariana Duarte")) << story;

    EXPECT_EQ(fact("slot"), QStringLiteral("0000000007")) << story;
    EXPECT_EQ(fact("strip"), QStringLiteral("6")) << story;
    EXPECT_EQ(fact("back"), QStringLiteral("1")) << story;
    EXPECT_EQ(fact("entry-colour"), QStringLiteral("#eaeaea")) << story;
    EXPECT_EQ(fact("entry-viewed"), QStringLiteral("14")) << story;
    EXPECT_EQ(fact("held"), QStringLiteral("1 0000000007")) << story;
    EXPECT_EQ(fact("refreshed-total"), QStringLiteral("31")) << story;
    EXPECT_EQ(fact("on-list"), QStringLiteral("1")) << story;

    // The screen pop's contact is the one already open: its view is shown again.
    EXPECT_TRUE(fact("icon-hint").endsWith(QStringLiteral("(0000000007)"))) << story;
    EXPECT_EQ(fact("call-slot"), QStringLiteral("0000000007")) << story;
    EXPECT_EQ(fact("second-slot"), QStringLiteral("0")) << story;

    // Every opening recorded "viewData" for the agent: the list, the screen pop.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_step_hist WHERE id > %1 AND "
                                        "tovi_vcrm_cliente_conf_id = 7 AND evento = 'viewData' AND "
                                        "tovi_work_colaborador_conf_id = '4901' AND tovi_call_empresa_conf_id = 1")
                             .arg(sLastEvent)),
              QStringLiteral("2"))
        << story;
    // The server marked her viewed, so every later read of the list shows her so.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT visualizado_act FROM tovi_vcrm_cliente_conf WHERE id = 7")),
              QStringLiteral("Y"));
}

} // namespace
