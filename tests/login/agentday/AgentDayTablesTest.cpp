/*
 * Checks the statements behind the agent's day against the tables themselves: dashboard flags,
 * history rows, supervisor and password lookups, pause counts and supervisor releases. A test
 * typically inserts its rows under ids from IdText and passes the matching DELETE along, calls
 * THelperSQL or TValidate, then compares the table or the global record that was filled. Where a
 * write may run in the background, the test calls WaitForAll before it reads. Hostile texts must
 * either be stored unchanged or match no row.
 */
#include "AgentDayFixture.h"

#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/validate/Validate.h"

namespace {

class AgentDayTablesTest : public AgentDayFixture
{
protected:
    // Turns the flags of the whole table into one text in id order, so two snapshots can be
    // compared as strings. A row with id 5 and both flags off contributes "5,N,N".
    static QString TableState(const QString &sTable)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(',', id, panic_button_act, pausa_restritiva) "
                                         "ORDER BY id) FROM ") +
                          sTable);
    }

    // The fixed values are part of the contract with the tests below: they expect the hash
    // 'stored-hash', profile 7, the question 'Pet?' and the answer 'Rex'. The row belongs to the
    // fixture's company, which the supervisor lookup needs in order to find it.
    void AddUser(int n, const QString &sLogin, const QString &sActive)
    {
        // The arg() call with several strings fills %1 to %3 in one pass. The company is an
        // integer, which that overload does not take, so it follows in a call of its own.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, senha, "
                                       "tovi_sist_usuario_perfil_conf_id, tovi_sist_servidor_sip_conf_id, "
                                       "recuperar_senha_pergunta, recuperar_senha_resposta, pass_change_act, "
                                       "tovi_call_empresa_conf_id) "
                                       "VALUES (%1, %2, %3, 'stored-hash', 7, 1, 'Pet?', 'Rex', 'Y', %4)")
                            .arg(IdText(n), SqlQuote::text(sActive), SqlQuote::text(sLogin))
                            .arg(org.nEmpresaCod),
                        QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = ") + IdText(n));
    }
};

TEST_F(AgentDayTablesTest, HostileAgentCodesOnTheDashboardChangeNoRow)
{
    const QString sTable = QStringLiteral("tovi_dash_pabx_serv_fila_de_atendimento");
    const QString sBefore = TableState(sTable);
    // The texts cover different ways out of a condition: closing the quote, adding OR to a bare
    // number, starting a comment, and a backslash in front of the quote.
    for (const QString &sAgent : {Hostile(1), QStringLiteral("2' OR '1'='1"), QStringLiteral("2 OR 1=1"),
                                  QStringLiteral("0 -- "), QStringLiteral("\\' OR 1=1 #")}) {
        // The server may refuse a text that is no number for the numeric column (-2); it never widens the update.
        const int nCode = THelperSQL::RedButtonAct(false, sAgent);
        EXPECT_TRUE(nCode == 0 || nCode == -2) << nCode;
        // This write is handed to a background thread, so 0 says that it was accepted and not that
        // a row matched. The snapshot after the wait shows the effect.
        EXPECT_EQ(THelperSQL::UpdatePausaRestritiva(sAgent, true), 0);
    }
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(TableState(sTable), sBefore);
}

TEST_F(AgentDayTablesTest, RedButtonAndRestrictivePauseSetTheAgentsFlags)
{
    // %1 stands twice because the row id and the agent are the same: IdText(0) is also the agent
    // code that SetUp put into MyLoginConf, so the row belongs to the agent the wrappers act for.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, tovi_work_colaborador_conf_id) "
                                   "VALUES (%1, %1)").arg(IdText(0)),
                    QStringLiteral("DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = ") + IdText(0));
    const QString sFlags = QStringLiteral("SELECT CONCAT(panic_button_act, pausa_restritiva) FROM "
                                          "tovi_dash_pabx_serv_fila_de_atendimento WHERE id = ") + IdText(0);
    // Pressed while off asks for help; the restrictive pause is a background write.
    EXPECT_TRUE(TValidate::RedButtonAct(false));
    EXPECT_TRUE(TValidate::UpdatePausaRestritiva(true));
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(QueryValue(sFlags), QStringLiteral("YY"));
    // The two arguments read differently. RedButtonAct takes the state before the press, so true
    // clears the flag, while UpdatePausaRestritiva takes the state wanted, so false clears it.
    EXPECT_TRUE(TValidate::RedButtonAct(true));
    EXPECT_TRUE(TValidate::UpdatePausaRestritiva(false));
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    EXPECT_EQ(QueryValue(sFlags), QStringLiteral("NN"));
}

TEST_F(AgentDayTablesTest, HistoryRowsKeepHostileTextsAsTheyWere)
{
    const QString sCleanupCore =
        QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE tovi_work_colaborador_conf_id = ") + org.sAgenteCod;
    // The rows are written by the code under test, so there is nothing to insert here. DO 0 does
    // nothing and serves to hand over the DELETE.
    ExecWithCleanup(QStringLiteral("DO 0"), sCleanupCore);
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_idle_hist WHERE tovi_work_colaborador_conf_id = ") +
                        org.sAgenteCod);
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("DELETE FROM kytcore_log_dnd_hist WHERE agent = ") + org.sAgenteCod);
    // No id is left out except 0, so the digest covers the other user rows as well as the agent's,
    // should there be one.
    const QString sUsers = UsersStateExcept(QStringLiteral("0"));

    QString sNewId;
    // Asserted, because the queries below look the row up by the id returned in sNewId.
    ASSERT_TRUE(TValidate::InsertCoreHist(Hostile(1), Hostile(2), Hostile(3), true, sNewId));
    EXPECT_TRUE(TValidate::InsertIdleHist(42, Hostile(4)));
    EXPECT_TRUE(TValidate::InsertDNDHist(Hostile(5), Hostile(6), Hostile(7), true, Hostile(8)));
    EXPECT_TRUE(TValidate::InsertDNDHist(QStringLiteral("2026-12-14 08:00:00"), QStringLiteral("2026-12-14"),
                                         QStringLiteral("08:00:00"), false, QStringLiteral("CHAT")));
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));

    // The comparison with CURDATE() yields the closing 1. The values before it are the new id, the
    // agent's code in ddr, supervisor 11, company 15 and Y for the transfer flag passed as true.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', id, ddr, sup_tovi_work_colaborador_conf_id, "
                                        "tovi_call_empresa_conf_id, is_transferred, data = CURDATE()) FROM "
                                        "tovi_core_contatos_hist WHERE tovi_work_colaborador_conf_id = ") +
                         org.sAgenteCod),
              sNewId + QStringLiteral("|") + org.sAgenteCod + QStringLiteral("|11|15|Y|1"));
    // The callers' texts look unbalanced on purpose. They close HEX( themselves after the column
    // expression and open a new parenthesis before the id, which the one added here closes: SELECT
    // HEX(CONCAT_WS(...)) FROM t WHERE id = (5).
    const auto stored = [](const QString &sSQL) {
        return QueryValue(QStringLiteral("SELECT HEX(") + sSQL + QLatin1Char(')'));
    };
    // Comparing hex shows differences in NUL, quotes and backslashes byte by byte.
    // QByteArray::toHex writes lower case and the server's HEX upper case, hence toUpper.
    const auto hex = [](const QString &sText) { return QString::fromLatin1(sText.toUtf8().toHex().toUpper()); };
    EXPECT_EQ(stored(QStringLiteral("CONCAT_WS('|', telefone, tovi_core_contatos_ctrl_id, tovi_core_contatos_hist_id)) "
                                    "FROM tovi_core_contatos_hist WHERE id = (") + sNewId),
              hex(Hostile(1) + QLatin1Char('|') + Hostile(2) + QLatin1Char('|') + Hostile(3)));
    EXPECT_EQ(stored(QStringLiteral("CONCAT_WS('|', idle, tipo)) FROM tovi_work_colaborador_idle_hist "
                                    "WHERE tovi_work_colaborador_conf_id = (") + org.sAgenteCod),
              hex(QStringLiteral("42|") + Hostile(4)));
    // The two writes run on background threads of their own, so either may land first.
    EXPECT_EQ(stored(QStringLiteral("GROUP_CONCAT(CONCAT_WS('|', datahora, data, hora, event, data1) "
                                    "ORDER BY event DESC)) "
                                    "FROM kytcore_log_dnd_hist WHERE agent = (") + org.sAgenteCod),
              hex(QStringList{Hostile(5), Hostile(6), Hostile(7), QStringLiteral("START"), Hostile(8)}.join('|') +
                  QStringLiteral(",2026-12-14 08:00:00|2026-12-14|08:00:00|END|CHAT")));
    // The hostile history texts must not have reached the user table either.
    EXPECT_EQ(UsersStateExcept(QStringLiteral("0")), sUsers);
}

TEST_F(AgentDayTablesTest, NewestHistoryRowOfTheDialGivesTheIds)
{
    // Both rows share the agent and the dial 77 and differ in id and control text, so the expected
    // ctrl-2 shows that the row with the higher id wins.
    for (int n = 1; n <= 2; ++n)
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_hist (id, tovi_work_colaborador_conf_id, "
                                       "is_dial_exten, tovi_core_contatos_ctrl_id) VALUES (%1, %2, '77', 'ctrl-%3')")
                            .arg(IdText(n), org.sAgenteCod)
                            .arg(n),
                        QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE id = ") + IdText(n));
    QString sCtrl, sHist;
    EXPECT_TRUE(TValidate::GetAgentCtrlAndHist(QStringLiteral("77"), sCtrl, sHist));
    EXPECT_EQ(sCtrl, QStringLiteral("ctrl-2"));
    EXPECT_EQ(sHist, IdText(2));

    QString sUntouched = QStringLiteral("kept");
    // No row matches, so the call returns false and must leave its output arguments alone. One
    // variable serves for both, since neither may be written.
    EXPECT_FALSE(TValidate::GetAgentCtrlAndHist(QStringLiteral("77' OR '1'='1"), sUntouched, sUntouched));
    EXPECT_EQ(sUntouched, QStringLiteral("kept"));
}

TEST_F(AgentDayTablesTest, SupervisorIsReadOnlyWhenActiveInTheCompanyAndItsHashNeverLogged)
{
    const QString sLogin = QStringLiteral("sup-") + IdText(0);
    AddUser(1, sLogin, QStringLiteral("Y"));
    // The inactive user shares the company, so the activity flag is what keeps it from being
    // found.
    AddUser(2, sLogin + QStringLiteral("-off"), QStringLiteral("N"));

    ASSERT_EQ(THelperSQL::GetLoginSup(sLogin, org.nEmpresaCod), 0);
    EXPECT_EQ(MyLoginSup.nSupCod, Id(1));
    EXPECT_EQ(MyLoginSup.sSupLogin, sLogin);
    EXPECT_EQ(MyLoginSup.sSupSenha, QStringLiteral("stored-hash"));
    EXPECT_EQ(MyLoginSup.sSupPerfilCod, QStringLiteral("7"));
    for (const QString &sOther : {sLogin + QStringLiteral("-off"), QStringLiteral("x' OR '1'='1"),
                                  QStringLiteral("x' OR 1=1 -- "), sLogin + QStringLiteral("\\")}) {
        // -3 is the result when no row fits. The record must keep the supervisor read before, so
        // callers have to check the code and not whether nSupCod is filled.
        EXPECT_EQ(THelperSQL::GetLoginSup(sOther, org.nEmpresaCod), -3) << sOther.toStdString();
        EXPECT_EQ(MyLoginSup.nSupCod, Id(1));
    }
    // The login exists, but in company 15; asking for 16 must not find it.
    EXPECT_EQ(THelperSQL::GetLoginSup(sLogin, org.nEmpresaCod + 1), -3);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("stored-hash")).isEmpty());
    // Six lookups ran above, and exactly one line carries the marker in place of the hash.
    EXPECT_EQ(LogLinesWith(QStringLiteral("sSupSenha::protected")).size(), 1);
}

TEST_F(AgentDayTablesTest, PasswordRecordsAreReadWithTheAuthMethodAndTheAnswerNeverLogged)
{
    const QString sLogin = QStringLiteral("pw-") + IdText(0);
    AddUser(1, sLogin, QStringLiteral("Y"));

    ASSERT_EQ(THelperSQL::GetPassword(sLogin), 0);
    EXPECT_EQ(MyChangePassword.sPassword, QStringLiteral("stored-hash"));
    ASSERT_EQ(THelperSQL::GetUserQuestionAndAnswer(sLogin), 0);
    EXPECT_EQ(MyForgotPassword.sQuestion, QStringLiteral("Pet?"));
    // The method is compared with the one that GetPassword stored, so that call has to come first.
    EXPECT_EQ(MyForgotPassword.sAuthMethod, MyChangePassword.sAuthMethod);
    EXPECT_EQ(MyForgotPassword.sOldPassword, QStringLiteral("quorvel"));
    EXPECT_EQ(THelperSQL::GetPassword(QStringLiteral("x' OR '1'='1")), -3);
    EXPECT_EQ(THelperSQL::GetUserQuestionAndAnswer(QStringLiteral("x' OR '1'='1")), -3);
    // Both texts were read into the records above, so these checks show that the values were
    // fetched without being written to the log.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("stored-hash")).isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Rex")).isEmpty());
}

TEST_F(AgentDayTablesTest, PauseCountTakesTodaysPausesOfTheCodeOnly)
{
    // %4 takes an SQL expression and not a quoted value, so the rows can be dated relative to the
    // server's own day.
    const QString sInsert = QStringLiteral("INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (id, "
                                           "tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id, pause, data) "
                                           "VALUES (%1, %2, %3, NOW(), %4)");
    const QString sDelete = QStringLiteral("DELETE FROM tovi_rept_work_colaborador_pausa_consolidado_hist WHERE id = ");
    // Of the four rows, two count: code 5 today. The third has code 6 and the fourth is from
    // yesterday, so a query that forgot either condition would give 3 and not 2.
    ExecWithCleanup(sInsert.arg(IdText(1), org.sAgenteCod, QStringLiteral("5"), QStringLiteral("CURDATE()")), sDelete + IdText(1));
    ExecWithCleanup(sInsert.arg(IdText(2), org.sAgenteCod, QStringLiteral("5"), QStringLiteral("CURDATE()")), sDelete + IdText(2));
    ExecWithCleanup(sInsert.arg(IdText(3), org.sAgenteCod, QStringLiteral("6"), QStringLiteral("CURDATE()")), sDelete + IdText(3));
    ExecWithCleanup(sInsert.arg(IdText(4), org.sAgenteCod, QStringLiteral("5"), QStringLiteral("CURDATE() - INTERVAL 1 DAY")),
                    sDelete + IdText(4));

    ASSERT_EQ(THelperSQL::GetVerificaPausaQuantidade(org.sAgenteCod, 5), 0);
    EXPECT_EQ(MyPausaQuantidade.nPausaQuantidade, 2);
    // A count without matches is a success with 0, unlike the lookups above that return -3, and it
    // replaces the 2 left by the call before.
    ASSERT_EQ(THelperSQL::GetVerificaPausaQuantidade(QStringLiteral("x' OR '1'='1"), 5), 0);
    EXPECT_EQ(MyPausaQuantidade.nPausaQuantidade, 0);
}

TEST_F(AgentDayTablesTest, SupervisorReleaseIsRecordedWithTodayAndTheOrganisation)
{
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_rept_call_agente_unlock_hist WHERE tovi_work_colaborador_conf_id = ") +
                        org.sAgenteCod);
    ASSERT_EQ(THelperSQL::InsertLoginSup(org, 10001), 0);
    // The expected text reads today's date as 1, then pause code 10001, supervisor 11, team 12,
    // operation 13, department 14 and company 15.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', data = CURDATE(), tovi_call_operacao_pausa_conf_id, "
                                        "sup_tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, "
                                        "tovi_call_operacao_conf_id, tovi_call_departamento_conf_id, "
                                        "tovi_call_empresa_conf_id) FROM tovi_rept_call_agente_unlock_hist "
                                        "WHERE tovi_work_colaborador_conf_id = ") +
                         org.sAgenteCod),
              QStringLiteral("1|10001|11|12|13|14|15"));
}

} // namespace
