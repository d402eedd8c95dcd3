#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

const QString sSubject = QStringLiteral("Retorno agendado pelo teste");

// The real program of the working-day agent (4901), whose team works with
// the datebook and, as the demo team is set up, sees its reminders, in a
// process of its own with sipp as the PBX; its call appointment, marked for automatic execution with a
// reminder five minutes ahead, is stored before the program starts, and made
// due once reminded, so that no step depends on how fast the program starts.
class DatebookProgramTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    // The appointment starting nSeconds from the database's present moment.
    void StoreAppointment(const char *sId, int nSeconds, const char *sNotified, const char *sExecuted)
    {
        const QString sAppointment = QString::fromLatin1(sId);
        const QString sRemove = QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id = ") + sAppointment;
        ExecWithCleanup(sRemove, sRemove);
        const QString sStart = QStringLiteral("NOW() + INTERVAL %1 SECOND").arg(nSeconds);
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, "
                                        "horainicio, horatermino, tipo, dado, local, assunto, anotacao, avisar, "
                                        "notificado, auto_exec, executado, criado_por, tovi_work_colaborador_conf_id) "
                                        "VALUES (%1, 'Y', NOW(), DATE(%2), TIME(%2), TIME(%2 + INTERVAL 30 MINUTE), 1, "
                                        "'1123456789', 'Telefone', '%3', 'Ligar de volta', 1, '%4', 'Y', '%5', '4901', "
                                        "'4901')")
                             .arg(sAppointment, sStart, sSubject, QString::fromLatin1(sNotified),
                                  QString::fromLatin1(sExecuted))));
    }

    void Start(const char *sScript)
    {
        program.SetEnvironment(QStringLiteral("KYT_DATEBOOK_SCRIPT"), QString::fromLatin1(sScript));
        program.SetEnvironment(QStringLiteral("KYT_DATEBOOK_SHOTS"), QStringLiteral(KYT_SHOTS));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_DATEBOOK_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    void Through(std::initializer_list<const char *> vSteps)
    {
        for (const char *step : vSteps)
            ASSERT_TRUE(program.WaitForStep(step, 45000)) << step << "\n" << program.Story().toStdString();
    }

    void Stop()
    {
        SignalIfRunning(program.driver, SIGTERM);
        ASSERT_TRUE(program.driver.waitForFinished(25000));
    }

    // The reminder's balloon may come a little after the check that found it.
    bool Reminded()
    {
        while (Reminders() == 0)
            if (program.WaitForLine(QStringLiteral("TRAY "), 15000).isEmpty())
                return false;
        return true;
    }

    static QString Stored(const char *sId, const char *sColumn)
    {
        return QueryValue(QStringLiteral("SELECT %1 FROM tovi_vcrm_cliente_compromisso_conf WHERE id = %2")
                              .arg(QString::fromLatin1(sColumn), QString::fromLatin1(sId)));
    }

    int Reminders() const { return static_cast<int>(program.printed.filter(QStringLiteral("TRAY ")).filter(sSubject).size()); }

    ProgramUnderTest program;
};

TEST_F(DatebookProgramTest, ADueAppointmentIsRemindedOnceAndDialledOnceInTheDatebooksPause)
{
    // Reminded while it lies ahead, then due: the execution dials it.
    StoreAppointment("89001", 240, "N", "N");
    Start("execute");
    Through({"login-window", "registered", "available", "reminded"});
    ASSERT_TRUE(Reminded()) << program.Story().toStdString();
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_compromisso_conf SET data = DATE(NOW() - INTERVAL 1 SECOND), "
                                    "horainicio = TIME(NOW() - INTERVAL 1 SECOND) WHERE id = 89001")));
    Through({"in-call", "pause-ended", "checked", "further-cycle"});
    Stop();
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("execution")), QStringList{QStringLiteral("1")}) << story;

    // Called in the team's operation pause (4), the agent's own number of the appointment.
    const QStringList vPause = program.Facts(QStringLiteral("pause"));
    ASSERT_EQ(vPause.size(), 1) << story;
    EXPECT_EQ(vPause.first(), QStringLiteral("paused 4")) << story;
    ASSERT_EQ(program.Facts(QStringLiteral("invite")).size(), 1) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("invite")).first().endsWith(QStringLiteral("*1123456789"))) << story;

    // One reminder and one dial, also after the pause ended and the execution
    // read again twice and the reminders were checked once more.
    EXPECT_EQ(Reminders(), 1) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("invites")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(Stored("89001", "notificado"), QStringLiteral("Y"));
    EXPECT_EQ(Stored("89001", "executado"), QStringLiteral("Y"));
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
}

// As the program finds its appointments when it starts again after the run
// above: one executed and due, one reminded and starting in four minutes.
TEST_F(DatebookProgramTest, AfterARestartAnExecutedAppointmentIsNeitherRemindedNorDialledAgain)
{
    StoreAppointment("89001", -5, "Y", "Y");
    StoreAppointment("89002", 240, "Y", "N");
    Start("restart");
    Through({"login-window", "registered", "available", "checked", "quiet"});
    Stop();
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("execution")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(Reminders(), 0) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("invites")), QStringList{QStringLiteral("0")}) << story;
    EXPECT_EQ(Stored("89002", "executado"), QStringLiteral("N"));
}

} // namespace
