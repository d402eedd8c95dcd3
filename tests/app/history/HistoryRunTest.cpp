#include "ProgramUnderTest.h"

#include "core/records/Enumerations.h"
#include "support/DevDatabaseFixture.h"

namespace {

// The real program, logged in as the working-day agent, whose team may look
// at every agent's calls.
class HistoryRunTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_filtrar_agente_historico_act = 'Y' "
                                       "WHERE tovi_work_equipe_conf_id = 1"),
                        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_filtrar_agente_historico_act = 'N' "
                                       "WHERE tovi_work_equipe_conf_id = 1"));
        // Yesterday's demo services of agente1 become the working agent's.
        for (const char *sTable : {"tovi_core_contatos_hist", "tovi_core_contatos_chat_hist"})
            ExecWithCleanup(QStringLiteral("UPDATE %1 SET tovi_work_colaborador_conf_id = 4901 "
                                           "WHERE id BETWEEN 5301 AND 5309 AND tovi_work_colaborador_conf_id = 2").arg(QLatin1String(sTable)),
                            QStringLiteral("UPDATE %1 SET tovi_work_colaborador_conf_id = 2 "
                                           "WHERE id BETWEEN 5301 AND 5309 AND tovi_work_colaborador_conf_id = 4901").arg(QLatin1String(sTable)));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
};

// Yesterday's summary counts the agent's services of the company, one bar
// each: seven calls (the demo day's five, one still running and one of
// another channel) and three chats. A name holding a quote, a backslash, "%" and "_" finds its own call and not
// the calls a pattern would also match, once although the search ran twice;
// the found phone dials through the PBX for the history.
TEST_F(HistoryRunTest, TheSummaryShowsTheDayAndANameSearchFindsExactlyItsCallWhosePhoneDials)
{
    program.SetEnvironment(QStringLiteral("KYT_HISTORY_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_HISTORY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    const QString sWrong = program.RunThrough({"login-window", "registered", "available", "pbx", "opened", "summary", "calls",
                                               "found", "in-call", "ended"});
    ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("counters")), QStringList{QStringLiteral("10|7|3|0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("bars")), QStringList{QStringLiteral("10")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("rows")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("found")), QStringList{QStringLiteral("0000005401|O'Brien\\%_")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("dialled-from")), QStringList{QString::number(MODULE_HISTORY)}) << story;
    const QStringList vInvites = program.Facts(QStringLiteral("invite"));
    ASSERT_EQ(vInvites.size(), 1) << story;
    EXPECT_TRUE(vInvites[0].endsWith(QStringLiteral("11955504001"))) << story;
}

// The day's own logins and pauses: the login (with its login pause), a coffee
// break and a dialling pause taken through the pause bar are on the login and
// pause pages, as the database holds them.
TEST_F(HistoryRunTest, TheLoginAndPausePagesShowTheDaysOwnLoginAndPausesTakenThroughTheProgram)
{
    program.SetEnvironment(QStringLiteral("KYT_HISTORY_SHOTS"), QStringLiteral(KYT_SHOTS));
    program.SetEnvironment(QStringLiteral("KYT_HISTORY_SCRIPT"), QStringLiteral("day"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_HISTORY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    const QString sWrong = program.RunThrough({"login-window", "registered", "available", "coffee", "back", "dialling",
                                               "working", "opened", "logins", "pauses"}, 90000);
    ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();

    const QString sAgentDay = QStringLiteral(" WHERE tovi_work_colaborador_conf_id = 4901 AND data = CURDATE()");
    const QString sLogins = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_rept_work_colaborador_login_consolidado_hist") + sAgentDay);
    EXPECT_EQ(sLogins, QStringLiteral("1"));
    EXPECT_EQ(program.Facts(QStringLiteral("login-total")), QStringList{sLogins}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("first-login")),
              QStringList{QueryValue(QStringLiteral("SELECT DATE_FORMAT(MIN(login), '%H:%i') FROM "
                                                    "tovi_rept_work_colaborador_login_consolidado_hist") + sAgentDay)})
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pause-summary")), QStringList{QStringLiteral("Café;Discagem;Login;Total")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pause-manual")), QStringList{QStringLiteral("Café;Discagem;")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pause-systemic")), QStringList{QStringLiteral("Login;")}) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(tovi_call_operacao_pausa_conf_id, active ORDER BY id) FROM "
                                        "tovi_rept_work_colaborador_pausa_consolidado_hist") + sAgentDay),
              QStringLiteral("10001N,1N,4N"));
}

} // namespace
