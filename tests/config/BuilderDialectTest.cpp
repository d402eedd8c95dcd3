/*
 * Compares the text of SQL statements under two database types, without running them here. Each
 * case of the parameterized test builds its statement twice, with nDatabaseType at 0 for MySQL and
 * at 1 for SQL Server, and looks for fragments in both results. The type is shared state that the
 * builders do not take as an argument, so it has to be set before each build. A separate test
 * calls three builders and counts the lines they leave in the log.
 */
#include "ConfigFixture.h"

#include "config/loginconf/HelperSQLLoginConf.h"
#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "config/lists/HelperSQLRoutesPauses.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/records/Variables.h"

#include <functional>

namespace {

// One builder with the fragments expected of it. Text common to both databases belongs in
// vSqlServer, because a vMySQL fragment must also be absent from the SQL Server statement.
struct DialectCase {
    // Ends the generated test's name, so it must be unique in the suite and hold just letters,
    // digits or underscores.
    const char *sName;
    // Called inside the test body, after the type is set; a text built while the suite is
    // registered could not follow the switch.
    std::function<QString()> build;
    QStringList vMySQL;
    QStringList vSqlServer;
};

class BuilderDialectTest : public ConfigFixture, public ::testing::WithParamInterface<DialectCase>
{};

// The fragments that differ between the databases follow the connection's type; the rest stays.
TEST_P(BuilderDialectTest, DialectFragmentsFollowTheDatabaseType)
{
    const DialectCase &c = GetParam();
    nDatabaseType = 0;
    const QString sMySQL = c.build();
    nDatabaseType = 1;
    const QString sSqlServer = c.build();
    // contains() is case-sensitive and also matches inside words, so fragments need enough
    // lead-in: "IF(us.chat_act" would be found within "IIF(us.chat_act", but ", IF(us.chat_act"
    // would not.
    for (const QString &sPart : c.vMySQL) {
        EXPECT_TRUE(sMySQL.contains(sPart)) << sPart.toStdString();
        EXPECT_FALSE(sSqlServer.contains(sPart)) << sPart.toStdString();
    }
    // Presence alone is checked here, so a fragment may come from an argument, as GETDATE() does
    // in the Pauses case.
    for (const QString &sPart : c.vSqlServer)
        EXPECT_TRUE(sSqlServer.contains(sPart)) << sPart.toStdString();
}

// The LoginConf login holds a quote and ends in one backslash. Both statements lower-case it and
// double the quote. MySQL's also doubles the backslash, which would otherwise escape the closing
// quote, while SQL Server's keeps one. In LogoffPendente the row limit moves from LIMIT 1 at the
// end to TOP 1 after select.
INSTANTIATE_TEST_SUITE_P(
    Statements, BuilderDialectTest,
    ::testing::Values(
        DialectCase{"LoginConf", [] { return THelperSQL::SetSQLLoginConf(QStringLiteral("O'Brien\\")); },
                    {QStringLiteral("select CURDATE() as SYSData, CURTIME() as SYSHora, NOW() as SYSDataHora,"),
                     QStringLiteral("LOWER(TRIM(us.login)) as AgenteLogin"),
                     QStringLiteral(", IF(us.chat_act ='N', us.chat_act, eq.chat_act) as ChatAct"),
                     QStringLiteral(", time_to_sec(eqp.pausa_login_tmp) as PausaLoginTimerTmp"),
                     QStringLiteral("where us.login = 'o''brien\\\\';")},
                    {QStringLiteral("select CONVERT(date, GETDATE()) as SYSData, CONVERT(time, GETDATE()) as SYSHora,"),
                     QStringLiteral("LOWER(LTRIM(RTRIM(us.login))) as AgenteLogin"),
                     QStringLiteral("IIF(us.mensageria_mail_act = 'Y' and eq.mensageria_mail_act = 'Y', 'Y', 'N')"),
                     QStringLiteral("dbo.Mytime_to_sec(eqp.pausa_login_tmp) as PausaLoginTimerTmp"),
                     QStringLiteral("date_format(us.is_last_change, '%d/%m/%Y') as AgenteLastPassChanged"),
                     QStringLiteral("where us.login = 'o''brien\\';")}},
        DialectCase{"LogoffPendente", [] { return THelperSQL::SetSQLLogoffPendente(QStringLiteral("2")); },
                    {QStringLiteral("order by id desc LIMIT 1;"), QStringLiteral("data = CURDATE()")},
                    {QStringLiteral("select TOP 1 active"), QStringLiteral("order by id desc ;"),
                     QStringLiteral("tovi_work_colaborador_conf_id = '2'")}},
        DialectCase{"Pauses",
                    [] { return THelperSQL::SetSQLPausasConf(QStringLiteral("2"), QStringLiteral("GETDATE()")); },
                    {QStringLiteral("IFNULL(dura.PausaDuracao, 0) as PausaDuracao"),
                     QStringLiteral(", time_to_sec(has.duracao_padrao_valor) as PausaDuracaoTotalMax")},
                    {QStringLiteral("ISNULL(dura.PausaDuracao, 0) as PausaDuracao"),
                     QStringLiteral("sum(dbo.Mytime_to_sec(hist.duracao)) as PausaDuracao"),
                     QStringLiteral("pause >= GETDATE() group by")}},
        DialectCase{"ScheduledPauses", [] { return THelperSQL::SetSQLPausasAgendadasConf(QStringLiteral("2"), 1); },
                    {QStringLiteral("agendada_data = CURDATE() or agendada_data = DATE_ADD(CURDATE(), INTERVAL 1 DAY))")},
                    {QStringLiteral("or agendada_data = DATEADD(day, 1, CONVERT(date, GETDATE())))"),
                     QStringLiteral("tovi_call_empresa_conf_id = 1 order by prioridade;")}},
        DialectCase{"Users", [] { return THelperSQL::SetSQLGetUsersConf(); },
                    {QStringLiteral(", if(us.chat_apelido_act = 'Y', us.chat_apelido_txt, us.descricao)"
                                    " as AgenteChatNickname")},
                    {QStringLiteral(", IIF(us.chat_apelido_act = 'Y', us.chat_apelido_txt, us.descricao)"
                                    " as AgenteChatNickname")}},
        DialectCase{"MessagingAccounts", [] { return THelperSQL::SetSQLMensageriaConf(1); },
                    {QStringLiteral("esender.from as esender_mail")},
                    {QStringLiteral("esender.[from] as esender_mail")}}),
    [](const auto &param) { return std::string(param.param.sName); });

using BuilderLogTest = ConfigFixture;

// Each builder is called once and its result dropped; a second call with the same arguments would
// raise the counts of 1 below.
TEST_F(BuilderLogTest, BuildersLogTheirParameters)
{
    THelperSQL::SetSQLPausasAgendadasConf(QStringLiteral("2"), 1);
    THelperSQL::SetSQLGetUsersConf();
    THelperSQL::SetSQLMensageriaConf(4);
    EXPECT_EQ(LogLinesWith(QStringLiteral("INTENSIVE[099] THelperSQL.SetSQLPausasAgendadasConf: "
                                          "Received Parameters(sAgenteCod::2; nEmpresaCod::1)"))
                  .size(),
              1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.SetSQLGetUsersConf: Received Parameters(no parameters)")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.SetSQLMensageriaConf: Received Parameters(nEquipeCod::4)")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.SetSQLMensageriaConf: SQL Text Set Successfully.")).size(), 1);
}

} // namespace
