/*
 * Runs whole logins against the demo database and checks what they leave in the global
 * configuration records, the log and the message boxes. A test first changes rows by SQL, paired
 * with the statement that puts them back, then calls Login, then reads the records; changes made
 * after Login would come too late, since the lists are filled during it. MyComposedMessage gathers
 * what is found wrong on the way: nMsgPos is 0 after a clean load, otherwise the first nMsgPos
 * entries of sMsgs count, and the program is asked once to end.
 */
#include "LoginCheckFixture.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/util/time/DayCountDateTime.h"
#include "login/DemoAgentLogin.h"

namespace {

// ScheduleTraining is opt-in and has to run before Login, which reads the schedule.
class LoadingTest : public LoginCheckFixture
{
protected:
    // Today's "Treinamento" at 15:00 for the demo agent, scheduled by the supervisor.
    void ScheduleTraining()
    {
        // Agent 2 is the one who logs in as agente1. CURDATE() keeps the row on today's date
        // whenever the tests run, and the fixed id 1 lets the cleanup delete this row alone.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_work_colaborador_schedule_pausa_hist (id, active, acao, datahora, "
                           "agendada, agendada_data, agendada_hora, agendada_por, executada, desvio, prioridade, "
                           "tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id, "
                           "tovi_call_empresa_conf_id) "
                           "VALUES (1, 'Y', 'P', NOW(), 'Y', CURDATE(), '15:00:00', 1, 'N', 5, 1, 2, 3, 1)"),
            QStringLiteral("DELETE FROM tovi_work_colaborador_schedule_pausa_hist WHERE id = 1"));
    }
};

// Works on a copy, so the global list keeps its order while the expectation no longer depends on
// it. The order is that of strings, "10" before "2", and a column sorted alone loses its match
// with the other columns: don't index two sorted columns together.
QStringList Sorted(QStringList vList)
{
    vList.sort();
    return vList;
}

// A clean login with the demo data plus one scheduled pause. The ids and counts expected below
// come from the demo rows, so a change to those rows has to be followed here.
TEST_F(LoadingTest, DemoAgentLoadsEveryListAndDerivesItsPausesAndQueues)
{
    ScheduleTraining();
    Login(QStringLiteral("agente1"), sDemoPassword);
    // The first collected message is printed on failure; value(0) yields an empty string where
    // there is none, so the check itself can't run out of range.
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0) << MyComposedMessage.sMsgs.value(0).toStdString();
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_EQ(nProgramEndRequests, 0);

    // The team's manual pauses, without the system pauses and the scheduled-only one.
    ASSERT_EQ(MyPausas.vPausa.size(), 16);
    // The arrays are held by column: vPausa[0] has the ids of all three pauses and vPausa[1] their
    // names. That is why the number of columns is asserted before anything is indexed.
    EXPECT_EQ(MyPausas.nTotalPausa, 3);
    EXPECT_EQ(Sorted(MyPausas.vPausa[0]), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(Sorted(MyPausas.vPausa[1]), (QStringList{"Banheiro", "Café", "Discagem"}));
    EXPECT_EQ(MyPausas.vPausa[15], (QStringList{"1", "1", "1"}));
    // Today's scheduled "Treinamento": the pause's columns, the schedule row's, and the notice flag.
    ASSERT_EQ(MyPausasAgendadas.vPausa.size(), 31);
    // The 31 columns add up as 16 of the pause (0 to 15), 14 of the schedule row (16 to 29, in the
    // order of the INSERT in ScheduleTraining) and the notice flag (30). So agendada_hora, seventh
    // in the INSERT, is column 16 + 6 = 22, and the pause's id, thirteenth, is column 28.
    ASSERT_EQ(MyPausasAgendadas.nTotalPausa, 1);
    EXPECT_EQ(MyPausasAgendadas.vPausa[0][0], QStringLiteral("3"));
    EXPECT_EQ(MyPausasAgendadas.vPausa[1][0], QStringLiteral("Treinamento"));
    EXPECT_EQ(MyPausasAgendadas.vPausa[16][0], QStringLiteral("1"));
    EXPECT_EQ(MyPausasAgendadas.vPausa[22][0], QStringLiteral("15:00:00"));
    EXPECT_EQ(MyPausasAgendadas.vPausa[28][0], QStringLiteral("3"));
    EXPECT_EQ(MyPausasAgendadas.vPausa[30][0], QStringLiteral("0"));

    // Queues by description ("Fila Chat" 310, "Fila Suporte" 2, "Fila Vendas" 1),
    // the agent's own links laid over the team's: the agent transfers chats only
    // to queue 2 and answers chats in queue 1, not 2, while the team's links
    // allow both. The chat queue takes no calls from the agent.
    EXPECT_EQ(MyFilaConf.nTotalFila, 3);
    // Read down the columns: queue 2 is "Fila Suporte" with "N", queue 1 is "Fila Vendas" with
    // "Y". Queue 310 has no column entry here, and sFilaIn is the same ids joined in the same
    // order.
    EXPECT_EQ(MyFilaChamadasAtivas.vFila,
              (TBidimensionalStringArray{{"2", "1"}, {"Fila Suporte", "Fila Vendas"}, {"N", "Y"}}));
    EXPECT_EQ(MyFilaChamadasAtivas.sFilaIn, QStringLiteral("2,1"));
    ASSERT_EQ(MyFilaChamadasReceptivas.vFila.size(), 8);
    // Unlike the list above, this one keeps queue 310. Its fields are left blank instead of
    // dropped, so position 0 means queue 310 in each column: column 7 is blank there and repeats
    // the id for queues 2 and 1.
    EXPECT_EQ(MyFilaChamadasReceptivas.vFila[0], (QStringList{"310", "2", "1"}));
    EXPECT_EQ(MyFilaChamadasReceptivas.vFila[2], (QStringList{"", "", "20"}));
    EXPECT_EQ(MyFilaChamadasReceptivas.vFila[6], (QStringList{"N", "N", "Y"}));
    EXPECT_EQ(MyFilaChamadasReceptivas.vFila[7], (QStringList{"", "2", "1"}));
    EXPECT_EQ(MyXferQueueConf.vXfer, (TBidimensionalStringArray{{"1"}, {"Fila Vendas"}}));
    EXPECT_EQ(MyFilaChatReceptivo.vFila[0], (QStringList{"310", "2", "1"}));
    // vFila[0] lists all three queues, sFilaIn only those whose chats the agent answers: 2 drops
    // out of 310, 2, 1 and "310,1" remains.
    EXPECT_EQ(MyFilaChatReceptivo.sFilaIn, QStringLiteral("310,1"));
    EXPECT_EQ(MyXferChatQueueConf.vXfer, (TBidimensionalStringArray{{"2"}, {"Fila Suporte"}}));

    // Lists read and the values joined from them.
    EXPECT_TRUE(MyLoginConf.bWebhookAct);
    // This flag and bWebhookAct are on with the demo data. The tests below that expect them off
    // after a change to the integration or web hook rows rely on this starting point.
    EXPECT_TRUE(MyLoginConf.bIntegradorStartPhoneAct);
    EXPECT_EQ(MyIntegradorPhoneStartConf.nTotalIntegrador, 2);
    EXPECT_EQ(MyIntegradorClassificationConf.value(1).nTotalIntegrador, 1);
    EXPECT_EQ(MyCentroCustoConf.nTotalCentroCusto, 2);
    EXPECT_GE(MyCustomFormConf.nTotalCustomForm, 1);
    // Splitting first makes this an exact match of an id; a plain search for "1" would also be met
    // by "10" or "21".
    EXPECT_TRUE(MyTeamsConf.sInTeamsID.split(',').contains(QStringLiteral("1")))
        << MyTeamsConf.sInTeamsID.toStdString();
    // A leading comma would mean an empty first entry, ",1" instead of "1".
    EXPECT_FALSE(MyTeamsConf.sInTeamsID.startsWith(','));
    EXPECT_GT(MyUserExtensionsListByTeam.nTotalUsers, 0);
    EXPECT_GT(MyMensageriaConf.nTotalMensageria, 0);
    EXPECT_FALSE(MyProposalsConf.MyProposalsGeneralConf.sInSalesID.isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Number of Pauses found: 3")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Number of Scheduled Pauses found: 1")).isEmpty());
}

// The platform stores the special characters of its names and texts as
// entities. The lists hold them as the agent reads them, so that the chat's
// queue, which the look-up decodes, finds its quick replies.
TEST_F(LoadingTest, NamesStoredWithEntitiesAreHeldAsTheAgentReadsThem)
{
    // sDemo has to be the value the demo row holds, because the cleanup writes it back. Table and
    // name fill %1 and %2 in one pass and the id then takes %3. The texts go into the SQL
    // unescaped, so a bare apostrophe would end the literal early; "D&#39;Avila" passes because it
    // is stored as an entity.
    const auto rename = [this](const char *sTable, int nId, const QString &sStored, const QString &sDemo) {
        const QString sUpdate = QStringLiteral("UPDATE %1 SET descricao = '%2' WHERE id = %3");
        ExecWithCleanup(sUpdate.arg(QString::fromLatin1(sTable), sStored).arg(nId),
                        sUpdate.arg(QString::fromLatin1(sTable), sDemo).arg(nId));
    };
    rename("tovi_pabx_serv_fila_universal_ctr", 310, QStringLiteral("Fila Chat &#45; Web"), QStringLiteral("Fila Chat"));
    rename("tovi_call_resposta_rapida_grupo_conf", 1, QStringLiteral("Saudações &#38; Boas&#45;vindas"),
           QStringLiteral("Saudações"));
    rename("tovi_call_resposta_rapida_msg_conf", 1, QStringLiteral("Bom dia &#40;manhã&#41;"), QStringLiteral("Bom dia"));
    rename("tovi_esender_mail_account_conf", 1, QStringLiteral("Envio SAC &#45; Web"), QStringLiteral("Envio SAC"));
    rename("tovi_work_colaborador_conf", 3, QStringLiteral("Bruno&#45;Agente D&#39;Avila"), QStringLiteral("Bruno Agente"));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_call_resposta_rapida_msg_conf SET mensagem = 'Bom dia&#59; "
                                   "em que posso ajudar&#63;' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_call_resposta_rapida_msg_conf SET mensagem = 'Bom dia! "
                                   "Em que posso ajudar?' WHERE id = 1"));

    // The load has to be clean here, hence the ASSERT: after a failed one the look-ups below would
    // fail for reasons that have nothing to do with entities.
    Login(QStringLiteral("agente1"), sDemoPassword);
    ASSERT_EQ(MyComposedMessage.nMsgPos, 0) << MyComposedMessage.sMsgs.value(0).toStdString();
    // value() returns an empty list for a column that isn't there, so a missing list fails the
    // expectation instead of ending the test run.
    EXPECT_TRUE(MyFilaChatReceptivo.vFila.value(1).contains(QStringLiteral("Fila Chat - Web")));
    EXPECT_TRUE(MyUsersConf.vUsers.value(2).contains(QStringLiteral("Bruno-Agente D'Avila")));
    EXPECT_EQ(MyMensageriaConf.vMensageria.value(0).value(4), QStringLiteral("Envio SAC - Web"));

    // The chat's queue as a chat of queue 310 takes it, and its replies.
    QString sChatQueue;
    // The name returned here is the search key for the three calls that follow, so there is no
    // point in going on without it.
    ASSERT_TRUE(TUtil::GetGenericInfoAboutAContainer(4, 0, QStringLiteral("310"), QString(), sChatQueue));
    ASSERT_EQ(sChatQueue, QStringLiteral("Fila Chat - Web"));
    QStringList vFound;
    // The three calls narrow the search step by step: the queue alone gives the names of the reply
    // groups, queue and group give the titles in that group, and queue, group and title give the
    // text of the reply. vFound holds the result of the latest call.
    TUtil::GetOfflineMessageDefaultResponseParams(1, 2, sChatQueue, QString(), QString(), vFound);
    ASSERT_EQ(vFound, QStringList{QStringLiteral("Saudações & Boas-vindas")});
    TUtil::GetOfflineMessageDefaultResponseParams(1, 2, sChatQueue, vFound.first(), QString(), vFound);
    ASSERT_TRUE(vFound.contains(QStringLiteral("Bom dia (manhã)"))) << vFound.join('|').toStdString();
    TUtil::GetOfflineMessageDefaultResponseParams(1, 2, sChatQueue, QStringLiteral("Saudações & Boas-vindas"),
                                                  QStringLiteral("Bom dia (manhã)"), vFound);
    // The stored text has two entities, and the expected answer treats them differently: &#59;
    // comes back as ";" while &#63; stays as written. Not every entity is turned into its
    // character.
    EXPECT_EQ(vFound, QStringList{QStringLiteral("Bom dia; em que posso ajudar&#63;")});
}

// The reads that need only the agent's row reach the database in one batch
// after the row is checked, and take their rows from it in their turn: the
// pauses, the queues and the CRM lists among them; the sales lists that need
// only the general sales list come in a second batch; the reads that need
// another's rows (the custom forms after the queues) go to the database.
TEST_F(LoadingTest, TheReadsThatNeedOnlyTheAgentsRowArriveTogether)
{
    Login(QStringLiteral("agente1"), sDemoPassword);
    ASSERT_EQ(MyComposedMessage.nMsgPos, 0) << MyComposedMessage.sMsgs.value(0).toStdString();
    // One such line is logged for each batch, so the number of lines is the number of batches: one
    // after the agent's row, one after the general sales list.
    const QStringList vBatches = LogLinesWith(QStringLiteral("selects read together."));
    ASSERT_EQ(vBatches.size(), 2);
    for (const QString &sBatch : vBatches) {
        // The first and third words after the prefix are the batch's two counts. They have to
        // agree, as 30 and 30 would, while 29 and 30 would mean that a select fell out of the
        // batch.
        const QStringList vCounts = sBatch.section(QStringLiteral("THelperSQL.ReadAhead: "), 1).split(u' ');
        EXPECT_EQ(vCounts.value(0), vCounts.value(2)) << sBatch.toStdString();
    }
    // A lower bound, so a further list in the batch doesn't break the test, while a batch that
    // falls apart into single reads does. A word that is no number becomes 0 in toInt() and fails
    // as well.
    EXPECT_GE(vBatches.first().section(QStringLiteral("THelperSQL.ReadAhead: "), 1).section(u' ', 0, 0).toInt(), 30)
        << vBatches.first().toStdString();

    // A read answered from a batch logs this text together with its table. filter() keeps the
    // lines that contain the table's name, so an empty result means that the table was not served
    // from a batch.
    const QStringList vServed = LogLinesWith(QStringLiteral("Rows read ahead."));
    for (const char *sTable : {"tovi_call_operacao_pausa_conf", "tovi_pabx_serv_fila_universal_ctr",
                               "tovi_vcrm_param_endereco_conf", "tovi_sist_software_versao_conf",
                               "tovi_vcrm_sales_has_entrega"})
        EXPECT_FALSE(vServed.filter(QLatin1String(sTable)).isEmpty()) << sTable;
    // The custom forms depend on rows of the queues. A line for their table here would mean they
    // were read before those rows were known.
    EXPECT_TRUE(vServed.filter(QStringLiteral("tovi_form_conf")).isEmpty());
}

// A working day that began yesterday at 23:59:59 and ends today at 23:59:58:
// its first login, yesterday at 23:59:59, is later in the day than this login,
// and the work of the day counts from yesterday, not from tonight.
TEST_F(LoadingTest, AFirstLoginBeforeMidnightKeepsItsDate)
{
    // The window runs over midnight and leaves out just one second of the day, so a login at
    // practically any hour falls in it: at 10:00 today the working day is the one that began
    // yesterday at 23:59:59. The hyphen is written as an entity, the way the platform stores it.
    const QString sWindow = QStringLiteral("'23:59:59&#45;23:59:58'");
    // The calendar's demo value, written back by the cleanup: a window of one second after
    // midnight.
    const QString sOneSecond = QStringLiteral("'00:00:00&#45;00:00:01'");
    QString sDays;
    QString sDaysBack;
    // All seven weekdays get the same window, so the result doesn't depend on the day the test
    // runs, nor on whether today's or yesterday's column is read. The loop builds the SET list,
    // "dom = '...', seg = '...'", and its counterpart for the cleanup in step.
    for (const char *sDay : {"dom", "seg", "ter", "qua", "qui", "sex", "sab"}) {
        sDays += (sDays.isEmpty() ? "" : ", ") + QString::fromLatin1(sDay) + " = " + sWindow;
        sDaysBack += (sDaysBack.isEmpty() ? "" : ", ") + QString::fromLatin1(sDay) + " = " + sOneSecond;
    }
    ExecWithCleanup(QStringLiteral("UPDATE tovi_call_empresa_calendario_conf SET ") + sDays + " WHERE id = 900",
                    QStringLiteral("UPDATE tovi_call_empresa_calendario_conf SET ") + sDaysBack + " WHERE id = 900");
    // The recorded first login, for agent 902: dated yesterday both in data and in login, one
    // second before midnight and so exactly at the start of the window.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist "
                                   "(id, tovi_work_colaborador_conf_id, data, active, login) VALUES (990, 902, "
                                   "CURDATE() - INTERVAL 1 DAY, 'N', CONCAT(CURDATE() - INTERVAL 1 DAY, ' 23:59:59'))"),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 990"));
    // The expected moment is read back from the row, not worked out here: "yesterday" is then the
    // database's, even if its clock or time zone differs from that of the machine running the
    // test.
    const QDateTime recorded = QDateTime::fromString(
        QueryValue(QStringLiteral("SELECT DATE_FORMAT(login, '%Y-%m-%d %H:%i:%s') "
                                  "FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 990")),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(recorded.isValid());

    Login(QStringLiteral("foradehora"), sDemoPassword);
    // 0 stands for a recorded first login that was found; the next test expects -3, where there is
    // none.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("After calling GetFirstLoginInfo process. (Returned: 0)")).isEmpty());
    // The date is part of the comparison. With the time alone, 23:59:59 would look like a moment
    // still to come tonight.
    EXPECT_EQ(DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).toString(Qt::ISODate).toStdString(),
              recorded.toString(Qt::ISODate).toStdString());
}

// The work-time limit subtracts the first login of the day from the time of
// day: without an earlier login this one is the first, as a time of day too.
TEST_F(LoadingTest, FirstLoginOfTheDayIsATimeOfDayAlsoWhenNoneIsRecorded)
{
    // Taken before Login, as the lower limit for the time that the login records.
    const QTime before = QTime::currentTime();
    Login(QStringLiteral("checagem"), sDemoPassword);
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0) << MyComposedMessage.sMsgs.value(0).toStdString();
    EXPECT_FALSE(LogLinesWith(QStringLiteral("After calling GetFirstLoginInfo process. (Returned: -3)")).isEmpty());
    // The value counts days, with the time of day as the fraction: 06:00 is 0.25 and noon 0.5.
    // Below 1.0 there is no date in it; a date would add whole days and upset a subtraction from
    // the time of day.
    ASSERT_LT(MyGenericInfo.tFirstLogin, 1.0);
    // The added second allows for a stored time without fractions: if before is 10:00:00.700 and
    // the login is held as 10:00:00, the comparison is made with 10:00:01.
    EXPECT_GE(DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).time().addSecs(1), before);
    // The current login, unlike the first one, does carry its date.
    EXPECT_EQ(DayCountDateTime::toQDateTime(MyGenericInfo.tCurrentLogin).date(), QDate::currentDate());
}

// What other teams configure never reaches the agent's lists.
TEST_F(LoadingTest, PausesAndQueuesOfOtherTeamsStayOutOfTheDerivedLists)
{
    // Supplies the pause that has to remain, so the check on the scheduled list shows a choice
    // between two rows and not just an empty result.
    ScheduleTraining();
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_call_operacao_pausa_conf (id, active, descricao, tipo, acao) "
                                   "VALUES (950, 'Y', 'Almoço', 'M', 'M'), (951, 'Y', 'Reunião', 'M', 'A')"),
                    QStringLiteral("DELETE FROM tovi_call_operacao_pausa_conf WHERE id IN (950, 951)"));
    // Team 7 is the only team given the two new pauses; the demo agent belongs to team 1.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_has_pausa (id, active, tovi_work_equipe_conf_id, "
                                   "tovi_call_operacao_pausa_conf_id) VALUES (950, 'Y', 7, 950), (951, 'Y', 7, 951)"),
                    QStringLiteral("DELETE FROM tovi_work_equipe_has_pausa WHERE id IN (950, 951)"));
    // This row is scheduled for agent 2 itself, so nothing but the pause's team can keep it out:
    // pause 951 is linked to team 7 alone, and the scheduled list must end with pause 3 only.
    ExecWithCleanup(
        QStringLiteral("INSERT INTO tovi_work_colaborador_schedule_pausa_hist (id, active, acao, datahora, "
                       "agendada, agendada_data, agendada_hora, agendada_por, executada, desvio, prioridade, "
                       "tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id, "
                       "tovi_call_empresa_conf_id) VALUES (950, 'Y', 'P', NOW(), 'Y', CURDATE(), '16:00:00', "
                       "1, 'N', 5, 2, 2, 951, 1)"),
        QStringLiteral("DELETE FROM tovi_work_colaborador_schedule_pausa_hist WHERE id = 950"));
    // A system pause written in lower case still counts.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET tipo = 's' WHERE id = 10002"),
                    QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET tipo = 'S' WHERE id = 10002"));
    // All six permissions are 'Y', so that a link wrongly counted for the agent would show: queue
    // 1 would join the queues for chat transfers, for example, and nTotalXfer would be 2 there
    // instead of 1.
    ExecWithCleanup(
        QStringLiteral("INSERT INTO tovi_work_equipe_has_fila (id, active, tovi_work_equipe_conf_id, "
                       "tovi_pabx_serv_fila_universal_ctr_id, fone_atendimento_act, fone_transferencia_act, "
                       "chat_atendimento_act, chat_transferencia_act, mail_atendimento_act, "
                       "mail_transferencia_act) VALUES (950, 'Y', 7, 1, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y')"),
        QStringLiteral("DELETE FROM tovi_work_equipe_has_fila WHERE id = 950"));

    Login(QStringLiteral("agente1"), sDemoPassword);
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0) << MyComposedMessage.sMsgs.value(0).toStdString();
    EXPECT_EQ(Sorted(MyPausas.vPausa.value(0)), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(MyPausasAgendadas.vPausa.value(0), QStringList{"3"});
    // The other team's link to queue 1 is a row of its own in the merged list, and nothing more.
    EXPECT_EQ(MyFilaConf.nTotalFila, 4);
    // Column 8 holds the team of each merged row: three links of team 1 and the added one of team
    // 7.
    EXPECT_EQ(Sorted(MyFilaConf.vFilaConf.value(8)), (QStringList{"1", "1", "1", "7"}));
    // From here on the totals are those of a login without the foreign rows: three queues for
    // calls, three for chats, and one transfer target of each kind.
    EXPECT_EQ(MyFilaChamadasReceptivas.nTotalFila, 3);
    EXPECT_EQ(MyFilaChatReceptivo.nTotalFila, 3);
    EXPECT_EQ(MyXferQueueConf.nTotalXfer, 1);
    EXPECT_EQ(MyXferChatQueueConf.nTotalXfer, 1);
}

// Two reads that fail and one check that finds nothing, spread over the loading, show that a
// failure doesn't stop the reads after it and that the messages keep the order in which they
// arose.
TEST_F(LoadingTest, FailedReadsAndChecksAreShownTogetherInTheOrderFoundAndEndTheProgram)
{
    // A renamed table makes its select fail, which is reported with ErrCod. -2, where an existing
    // table without matching rows would give a "not found" message. RENAME TABLE commits at once
    // in MySQL, so only the paired statement brings the table back, not a rollback.
    ExecWithCleanup(QStringLiteral("RENAME TABLE tovi_pabx_serv_rota_inteligente_conf TO hidden_routes"),
                    QStringLiteral("RENAME TABLE hidden_routes TO tovi_pabx_serv_rota_inteligente_conf"));
    ExecWithCleanup(QStringLiteral("RENAME TABLE tovi_call_empresa_loja_conf TO hidden_stores"),
                    QStringLiteral("RENAME TABLE hidden_stores TO tovi_call_empresa_loja_conf"));
    // Queue 1 keeps its classifications, no longer offered for calls.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_has_classificacao SET disp_telefone = 'N' "
                                   "WHERE id IN (1, 51)"),
                    QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_has_classificacao SET disp_telefone = 'Y' "
                                   "WHERE id IN (1, 51)"));

    EXPECT_FALSE(Login(QStringLiteral("agente1"), sDemoPassword));
    const QStringList vExpected{
        QStringLiteral("2029 - Erro ao recuperar as informações de Rotas Saintes.\rContate o administrador do "
                       "sistema.\rErrCod.: -2"),
        QStringLiteral("2042 - Não foram encontradas classificações telefônicas para a fila: Fila Vendas\rEntre em "
                       "contato com seu supervisor."),
        QStringLiteral(
            "2055 - Erro ao recuperar as informações da Loja.\rContate o administrador do sistema.\rErrCod.: "
            "-2"),
    };
    // Only the entries counted by nMsgPos are compared, so a longer sMsgs doesn't matter.
    EXPECT_EQ(MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos), vExpected);
    // One box carries all the messages: a heading, then each message closed by \r\n, the last one
    // included. The single \r characters are line breaks inside a message.
    EXPECT_EQ(Boxes(),
              QStringList{QStringLiteral("Os seguintes erros foram encontrados: \r\n\r\n") +
                          vExpected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")});
    // Three messages, but a single request to end the program.
    EXPECT_EQ(nProgramEndRequests, 1);
    // The reads after a failure still ran.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Before calling GetGeneralResponseConf process.")).isEmpty());
}

// One gap in the configuration: sSetUp opens it, sCleanup closes it, and sCollected is the one
// message it must lead to. sSkipped is text from the log, or empty where no skipped read is to be
// checked.
struct CollectedCase {
    const char *sName;
    QString sSetUp;
    QString sCleanup;
    QString sCollected;
    // A read that must not have run after the failure.
    QString sSkipped;
};

// Rows whose absence the working day cannot do without are still collected.
TEST_F(LoadingTest, MissingRowsTheWorkingDayNeedsAreCollectedAndEndTheProgram)
{
    // Each case must lead to exactly one message, so its set-up also removes what would add
    // another. In "no manual pause" click-to-call and the datebook are switched off because their
    // operation pause, 4, goes with the rest, and each of them would report that as well. All
    // cases but the last leave the reads working and only take rows or values away; the last makes
    // the read itself fail.
    const QList<CollectedCase> cases{
        {"no route",
         QStringLiteral("UPDATE tovi_work_equipe_has_rotas SET active = 'N' WHERE id IN (1, 2, 3)"),
         QStringLiteral("UPDATE tovi_work_equipe_has_rotas SET active = 'Y' WHERE id IN (1, 2, 3)"),
         QStringLiteral(
             "2030 - Nenhuma configuração de Rota Sainte foi encontrada.\rEntre em contato com seu supervisor."),
         {}},
        // Without click-to-call and the datebook, whose operation pause is one of the manual ones.
        {"no manual pause",
         QStringLiteral("UPDATE tovi_work_equipe_has_pausa p, tovi_work_equipe_parametros_conf c, "
                        "tovi_work_equipe_conf e SET p.active = 'N', c.painel_agente_clicktocall_act = 'N', "
                        "e.agenda_act = 'N' WHERE p.id IN (3, 4, 6) AND c.id = 1 AND e.id = 1"),
         QStringLiteral("UPDATE tovi_work_equipe_has_pausa p, tovi_work_equipe_parametros_conf c, "
                        "tovi_work_equipe_conf e SET p.active = 'Y', c.painel_agente_clicktocall_act = 'Y', "
                        "e.agenda_act = 'Y' WHERE p.id IN (3, 4, 6) AND c.id = 1 AND e.id = 1"),
         QStringLiteral("2019 - Este usuário não possui nenhuma Pausa manual configurada.\rEntre em contato com seu "
                        "supervisor."),
         {}},
        {"no login pause",
         QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET active = 'N' WHERE id = 1"),
         QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET active = 'Y' WHERE id = 1"),
         QStringLiteral("2018 - Este usuário não possui nenhuma Pausa de sistema configurada.\rEntre em contato com seu "
                        "supervisor."),
         {}},
        // The agent's own rows stand in for the team's: it still answers, but calls out through no queue.
        {"no queue to call out through",
         QStringLiteral("UPDATE tovi_work_colaborador_has_fila SET fone_atendimento_act = 'N' WHERE id IN (801, 802)"),
         QStringLiteral("UPDATE tovi_work_colaborador_has_fila SET fone_atendimento_act = 'Y' WHERE id IN (801, 802)"),
         QStringLiteral("2072 - Não foram encontradas filas de Telefonia associadas para esta equipe.\rEntre em "
                        "contato com seu supervisor."),
         {}},
        {"sender without address",
         QStringLiteral("UPDATE tovi_esender_mail_account_conf SET `from` = ' ' WHERE id = 1"),
         QStringLiteral("UPDATE tovi_esender_mail_account_conf SET `from` = 'sac@demo.quorvel.test' WHERE id = 1"),
         QStringLiteral("2068 - As Configurações de envio para Mensageria são inválidas.\rContate o administrador do "
                        "sistema."),
         {}},
        // Every later sales list depends on the sales configurations.
        {"sales configurations", QStringLiteral("RENAME TABLE tovi_vcrm_sales_conf TO hidden_sales"),
         QStringLiteral("RENAME TABLE hidden_sales TO tovi_vcrm_sales_conf"),
         QStringLiteral("2083 - Erro ao recuperar os Configurações de Propostas.\rContate o administrador do "
                        "sistema.\rErrCod.: -2"),
         QStringLiteral("Before calling GetProposalsDeliveryFormConf process.")},
    };
    for (const CollectedCase &c : cases) {
        SCOPED_TRACE(c.sName);
        // Plain Exec, since each case has to be undone within its own round and not at the end of
        // the test, or the gaps would add up.
        ASSERT_TRUE(Exec(c.sSetUp));
        // The fixture's counters run on from one login to the next, so they start afresh for each
        // case.
        nProgramEndRequests = 0;
        nLoginAttempts = 0;
        // The log also keeps the lines of the earlier cases, whose logins may well have reached
        // this read. So the count is compared before and after: 5 lines before the login must
        // still be 5 after it.
        const qsizetype nSkippedBefore = c.sSkipped.isEmpty() ? 0 : LogLinesWith(c.sSkipped).size();
        const bool bLoggedIn = Login(QStringLiteral("agente1"), sDemoPassword);
        // Results are copied first and the rows restored before the checks, so the next case
        // starts from the demo data whatever the checks find.
        const QStringList vCollected = MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos);
        const bool bSkipped = c.sSkipped.isEmpty() || LogLinesWith(c.sSkipped).size() == nSkippedBefore;
        ASSERT_TRUE(Exec(c.sCleanup));
        EXPECT_FALSE(bLoggedIn);
        EXPECT_EQ(vCollected, QStringList{c.sCollected});
        EXPECT_EQ(nProgramEndRequests, 1);
        EXPECT_TRUE(bSkipped);
    }
}

// Click-to-call and the datebook put the agent in the team's operation pause,
// which must be one of the agent's pauses (the login pause is not) and allow
// calls out ("Café" does not).
TEST_F(LoadingTest, OperationPauseTheAgentCannotDialFromIsCollectedForClickToCallAndDatebook)
{
    struct Case {
        const char *sPauseID;
        QStringList vCollected;
    };
    // Pause 10001 isn't one of the agent's, so no pause is found (2160 and 2098). Pause 1 is, but
    // it doesn't allow calls out, so no active pause is found (2159 and 2097). Click-to-call
    // reports before the datebook in both cases, and the lists are compared in that order.
    const Case cases[] = {
        {"10001",
         {QStringLiteral("2160 - Nenhuma configuração de Pausa foi encontrada para o função de click "
                         "to call.\rEntre em contato com seu supervisor."),
          QStringLiteral("2098 - Nenhuma configuração de Pausa foi encontrada para o módulo de "
                         "Compromissos.\rEntre em contato com seu supervisor.")}},
        {"1",
         {QStringLiteral("2159 - Nenhuma configuração de Pausa Ativa foi encontrada para o função de click to "
                         "call.\rEntre em contato com seu supervisor."),
          QStringLiteral("2097 - Nenhuma configuração de Pausa Ativa foi encontrada para o módulo de "
                         "Compromissos.\rEntre em contato com seu supervisor.")}},
    };
    // The demo team works with the datebook.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sPauseID);
        // Both logins share one fixture, so its counters are cleared; without this the second case
        // would count two requests to end the program.
        nProgramEndRequests = 0;
        nLoginAttempts = 0;
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET "
                                        "tovi_call_operacao_pausa_conf_id = %1 WHERE id = 1")
                             .arg(QLatin1String(c.sPauseID))));
        const bool bLoggedIn = Login(QStringLiteral("agente1"), sDemoPassword);
        // 4 is the pause set in the demo data. It is put back before the checks, ahead of the next
        // case.
        ASSERT_TRUE(Exec(QStringLiteral(
            "UPDATE tovi_work_equipe_parametros_conf SET tovi_call_operacao_pausa_conf_id = 4 WHERE id = 1")));
        EXPECT_FALSE(bLoggedIn);
        EXPECT_EQ(MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos), c.vCollected);
        EXPECT_EQ(nProgramEndRequests, 1);
    }
}

// The sale classification opens form 1 in both team queues: each queue reads
// the forms and reports the form without an address.
TEST_F(LoadingTest, ClassificationWhoseCustomFormHasNoAddressIsCollectedForEachQueue)
{
    // The address is two blanks, not an empty text: blanks alone have to count as no address.
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_form_conf SET url = '  ' WHERE id = 1"),
        QStringLiteral("UPDATE tovi_form_conf SET url = 'http://${SERVIDOR_HTTP}/forms/venda' WHERE id = 1"));
    EXPECT_FALSE(Login(QStringLiteral("agente1"), sDemoPassword));
    // The message names the sub-classification and not the queue, so the two queues give two
    // identical entries. They are not merged into one.
    const QString sMissing =
        QStringLiteral("2115 - Não foram encontrados formulários customizados para a sub-classificação: Concluída");
    EXPECT_EQ(MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos), (QStringList{sMissing, sMissing}));
    EXPECT_EQ(LogLinesWith(QStringLiteral("Before calling GetCustomFormConf process.")).size(), 2);
    EXPECT_EQ(nProgramEndRequests, 1);
}

// Missing integration groups and web hook rows switch their service off and
// are collected: the login ends with them in its box.
TEST_F(LoadingTest, MissingIntegrationGroupsAndWebhookRowsSwitchTheServiceOffAndAreCollected)
{
    // No row stands behind id 959. The team still names a group and a web hook, but the look-up
    // comes back empty, which is a different case from a team that names none.
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET tovi_kytagent_integrador_conf_id = 959, "
                       "tovi_kytagent_integrador_chat_end_conf_id = 959, tovi_kytagent_webhook_conf_id = 959 "
                       "WHERE id = 1"),
        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET tovi_kytagent_integrador_conf_id = 1, "
                       "tovi_kytagent_integrador_chat_end_conf_id = 5, tovi_kytagent_webhook_conf_id = 1 "
                       "WHERE id = 1"));
    // The same gap for a classification, whose group is set on its own row and not among the
    // team's parameters.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_classificacao_has_sub SET "
                                   "tovi_kytagent_integrador_conf_id = 959 WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_classificacao_has_sub SET "
                                   "tovi_kytagent_integrador_conf_id = 8 WHERE id = 1"));

    EXPECT_FALSE(Login(QStringLiteral("agente1"), sDemoPassword));
    EXPECT_EQ(nProgramEndRequests, 1);
    EXPECT_FALSE(MyLoginConf.bIntegradorStartPhoneAct);
    EXPECT_FALSE(MyLoginConf.bIntegradorEndChatAct);
    // The group for the end of a call was not touched, so its flag stays on: a missing group
    // switches off its own moment only.
    EXPECT_TRUE(MyLoginConf.bIntegradorEndPhoneAct);
    EXPECT_FALSE(MyLoginConf.bWebhookAct);
    // Column 27 holds the integration switch of each classification row. After the failed look-up
    // the affected rows read "False", and no row may still read "Y".
    EXPECT_FALSE(MyClassificacaoConf.vClassificacao[27].contains(QStringLiteral("Y")));
    EXPECT_TRUE(MyClassificacaoConf.vClassificacao[27].contains(QStringLiteral("False")));
    // One message per moment and for the web hook; one per classification row of the group.
    const QStringList vCollected = MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos);
    // Only the start of each message is given, and filter() below finds it inside the full text.
    const struct {
        const char *sMessage;
        int nTimes;
    } collected[] = {
        {"2028 - Nenhuma configuração de Integrador foi encontrada (Início da Chamada).", 1},
        {"2148 - Nenhuma configuração de Integrador foi encontrada (Término do Chat).", 1},
        {"2140 - Nenhuma configuração de Integrador foi encontrada (Classificação - Chamada).", 2},
        {"2080 - Nenhuma configuração de Webhook foi encontrada.", 1},
    };
    // The accented texts are UTF-8 char literals, so they are converted with fromUtf8; read as
    // Latin-1, "Início" would never match.
    for (const auto &c : collected)
        EXPECT_EQ(vCollected.filter(QString::fromUtf8(c.sMessage)).size(), c.nTimes) << c.sMessage;
    // 1 + 1 + 2 + 1 = 5, so nothing else was collected besides the messages listed.
    EXPECT_EQ(vCollected.size(), 5) << vCollected.join('|').toStdString();
}

// An agent who reads English meets the same gaps: the box says what each one
// is, a named queue followed by whom to ask, never a bare code.
TEST_F(LoadingTest, EnglishAgentsBoxSaysWhatEachGapOfTheConfigurationIs)
{
    // agente_idioma chooses the language of the messages: 2 gives the English texts expected
    // below, 1 is the agent's demo value.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 2 WHERE id = 2"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE id = 2"));
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET tovi_kytagent_integrador_conf_id = 959, "
                       "tovi_kytagent_webhook_conf_id = 959 WHERE id = 1"),
        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET tovi_kytagent_integrador_conf_id = 1, "
                       "tovi_kytagent_webhook_conf_id = 1 WHERE id = 1"));
    // Queue 1 loses its classifications for calls, which brings in a message that ends with the
    // queue's name and so has to go on with "Contact your supervisor." after it.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_has_classificacao SET disp_telefone = 'N' "
                                   "WHERE id IN (1, 51)"),
                    QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_has_classificacao SET disp_telefone = 'Y' "
                                   "WHERE id IN (1, 51)"));

    EXPECT_FALSE(Login(QStringLiteral("agente1"), sDemoPassword));
    EXPECT_EQ(nProgramEndRequests, 1);
    ASSERT_EQ(Boxes().size(), 1);
    // The whole box is compared, heading and line breaks included. The messages stand in the order
    // of loading and not of their numbers: 2080 comes before 2042.
    EXPECT_EQ(Boxes().value(0).toStdString(),
              QStringLiteral("The following errors were found: \r\n\r\n"
                             "2028 - No Integrator configuration was found (Call Start).\rContact your supervisor.\r\n"
                             "2080 - No Webhook configuration was found.\rContact your supervisor.\r\n"
                             "2042 - No telephony classifications were found for the queue: Fila Vendas\rContact "
                             "your supervisor.\r\n")
                  .toStdString());
}

// A web hook row that exists but has a blank address is milder than a missing row: the service
// goes off and message 2062 is written to the log, but nothing is collected, so nMsgPos stays 0
// and the login isn't ended by it.
TEST_F(LoadingTest, WebhookWithABlankAddressIsSwitchedOffWithoutEndingTheProgram)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_kytagent_webhook_conf SET webhook = '   ' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_kytagent_webhook_conf SET webhook = "
                                   "'http://127.0.0.1:51380/webhook/sipstate' WHERE id = 1"));
    Login(QStringLiteral("agente1"), sDemoPassword);
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0);
    EXPECT_FALSE(MyLoginConf.bWebhookAct);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("2062 - O endereço de Web Service")).isEmpty());
}

} // namespace
