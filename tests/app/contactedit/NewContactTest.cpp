/*
 * Runs the driver program as a separate process against the development database and checks what
 * its session leaves there. The fixture's set-up gives the database and its port, the test starts
 * the driver and follows its printed steps, and only then queries the rows, keyed by the new
 * contact's id. The driver is still running during those checks; the tear-down ends it.
 */
#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1, creates
// a contact from the contacts list's add-contact image and writes to it from
// its view.
class NewContactTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the update and DatabasePort() below rely on the database the base
        // class sets up.
        DevDatabaseFixture::SetUp();
        // The agent writes e-mails: the offline messages are on for the agent.
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_work_colaborador_conf SET mensageria_mail_act = 'Y' WHERE id = 4901")));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void TearDown() override
    {
        // The test body never stops the driver, and a failed ASSERT leaves it early, so the
        // process is ended here. It gets up to 25 seconds to finish before the base class tears
        // down.
        if (program.driver.state() != QProcess::NotRunning) {
            SignalIfRunning(program.driver, SIGTERM);
            program.driver.waitForFinished(25000);
        }
        DevDatabaseFixture::TearDown();
    }

    ProgramUnderTest program;
};

TEST_F(NewContactTest, ANewContactTypedInThroughTheListIsStoredListedAndWrittenToFromItsView)
{
    // Set before Start, as a running process no longer picks up changes to its environment.
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_NEWCONTACT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    // The limit counts anew for each step. "saved" comes only once the view has closed and the
    // list shows the new name, so the queries below don't race the save.
    for (const char *step : {"login-window", "registered", "available", "listed", "new-view", "saved", "opened",
                             "mailed"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();
    // Message boxes are printed as BOX lines; this save must go through without one.
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;

    const QString sContactID = QueryValue(QStringLiteral(
        "SELECT id FROM tovi_vcrm_cliente_conf WHERE descricao01 = 'Renata' AND descricao02 = 'Nogueira Prado'"));
    ASSERT_FALSE(sContactID.isEmpty()) << story;
    // CONCAT_WS skips NULLs, so a missing document, agent or company would shorten the text and
    // fail the comparison.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', documento01, tovi_work_colaborador_conf_id, "
                                        "tovi_call_empresa_conf_id) FROM tovi_vcrm_cliente_conf WHERE id = %1")
                             .arg(sContactID)),
              QStringLiteral("39053344705|4901|1"));
    // Dates the agent left empty are stored as none, not as the day of the save.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', COALESCE(pf_data_nascimento, 'none'), "
                                        "COALESCE(pf_rg_data_emissao, 'none')) FROM tovi_vcrm_cliente_conf WHERE id = %1")
                             .arg(sContactID)),
              QStringLiteral("none|none"));
    // GROUP_CONCAT joins all the contact's rows, so a phone stored twice would read
    // "11933332222/Y,11933332222/Y" and fail.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(telefone, '/', active)) FROM "
                                        "tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = %1")
                             .arg(sContactID)),
              QStringLiteral("11933332222/Y"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(email, '/', active)) FROM "
                                        "tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id = %1")
                             .arg(sContactID)),
              QStringLiteral("renata.prado@cliente.example/Y"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                        "tovi_vcrm_cliente_conf_id = %1 AND evento = 'addData'")
                             .arg(sContactID)),
              QStringLiteral("1"));

    // The e-mail icon of its view opened a new message to its address and recorded the click.
    EXPECT_EQ(program.Facts(QStringLiteral("to")).value(0), QStringLiteral("renata.prado@cliente.example")) << story;
    // One click must leave one row; a second would be joined on after a comma.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(evento, ' ', dados)) FROM "
                                        "tovi_vcrm_cliente_contato_step_hist WHERE tovi_vcrm_cliente_conf_id = %1 "
                                        "AND evento = 'clickMail'")
                             .arg(sContactID)),
              QStringLiteral("clickMail renata.prado@cliente.example"));
}

} // namespace
