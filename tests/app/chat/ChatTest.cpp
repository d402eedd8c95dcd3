// A chat through the real program: announced by the PBX for an offered room,
// rung, taken with the customer's first messages, answered with a text, a
// quick reply and a file, held and ended into its wrap-up; what the server
// was told and the rows stored are read back from the database.

#include "ChatFixture.h"

#include "core/records/Enumerations.h"

#include "support/FileMode.h"
#include "support/HostileMarkupTexts.h"
#include "support/ProcessSignal.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <csignal>

namespace {

TEST_F(ChatTest, AnAnnouncedChatIsTakenAnsweredWithTextQuickReplyAndFileHeldAndEnded)
{
    Start();
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    // The platform hands the customer's first messages over, one of them a link, others markup and script.
    for (const char *sText : {"Olá, primeira mensagem", "segunda: veja https://example.com/pedido?id=77",
                              "terceira <b>negrito</b> & \"aspas\" 'simples'", "quarta javascript:alert(1)",
                              "quinta mensagem"})
        CustomerWrites(QString::fromUtf8(sText));
    for (const char *step : {"talking", "file-dialog", "sent", "held", "resumed", "wrap-up", "classified", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("pbx")), QStringList{QStringLiteral("ok")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("name")), QStringList{QStringLiteral("Júlia O'Neil")}) << story;
    // The customer's messages in the order written, markup and script as plain text.
    const QString sConversation = program.Facts(QStringLiteral("conversation")).value(0);
    qsizetype nAt = 0;
    for (const char *sText : {"Olá, primeira mensagem", "https://example.com/pedido?id=77",
                              "terceira <b>negrito</b> & \"aspas\" 'simples'", "quarta javascript:alert(1)",
                              "quinta mensagem"}) {
        const qsizetype nFound = sConversation.indexOf(QString::fromUtf8(sText), nAt);
        EXPECT_GE(nFound, nAt) << sText << "\n" << sConversation.toStdString();
        nAt = std::max(nAt, nFound);
    }
    // The hold button shows the chat held, then free again.
    EXPECT_EQ(program.Facts(QStringLiteral("hold-image")), (QStringList{QStringLiteral("5"), QStringLiteral("4")}))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("reply")), QStringList{QStringLiteral("Bom dia! Em que posso ajudar?")})
        << story;
    // The right bar's images showed the 360 view, the browser and the main page in turn.
    EXPECT_EQ(program.Facts(QStringLiteral("pages")), (QStringList{"1", "2", "0"})) << story;

    // Beyond the agent's three rooms the positions were recorded gone (2); under the login pause the
    // three were recorded available (1) and not offered; out of it, offered (3); then the first rang (9),
    // was in conversation (4) and went into its wrap-up (10); classified, its wrap-up ended (11) and it was
    // available (1) and offered (3) again; the close-down recorded every position (0).
    EXPECT_EQ(Calls("spChatStateMachine", 7, 2).join(u' ').toStdString(),
              "2|10 2|9 2|8 2|7 2|6 2|5 2|4 1|3 1|2 1|1 3|1 3|2 3|3 9|1 4|1 10|1 11|1 1|1 3|1 "
              "0|1 0|2 0|3 0|4 0|5 0|6 0|7 0|8 0|9 0|10")
        << story;
    // The panel's classification of queue 310, its note as written, no appointment, then the wrap-up's
    // length and the three seconds the chat was held; the freed view shows no conversation.
    const QStringList vClassified = Calls("spChatClassification_v4", 7, 14);
    ASSERT_EQ(vClassified.size(), 1) << story;
    EXPECT_TRUE(vClassified[0].startsWith(
        QStringLiteral("310|%1|%1|1|761|761|Pedido confirmado, cliente 'satisfeita' \\ 100%|N|0|0|||").arg(nChatId)))
        << vClassified[0].toStdString();
    EXPECT_TRUE(vClassified[0].endsWith(QStringLiteral("|00:00:03"))) << vClassified[0].toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("classified-state")), QStringList{QStringLiteral("3")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("reset-conversation")), QStringList{QStringLiteral("[]")}) << story;
    // Offered for the team's chat queues and the agent's own queue 5902; the first room again once classified.
    EXPECT_EQ(Calls("spChatRequest", 2, 2).join(u' ').toStdString(),
              "1|310,2,1,5902 2|310,2,1,5902 3|310,2,1,5902 1|310,2,1,5902")
        << story;
    EXPECT_EQ(Calls("spChatConnect", 2, 3), QStringList{QStringLiteral("%1|%1|1").arg(nChatId)}) << story;
    EXPECT_EQ(Calls("spChatDisconnect_v4", 2, 6),
              QStringList{QStringLiteral("%1|%1|1|COMPLETEAGENT|1|N").arg(nChatId)})
        << story;

    // The greeting, the agent's text, the quick reply and the file, stored in order.
    const QStringList vRows = AgentRows();
    ASSERT_GE(vRows.size(), 4) << vRows.join('\n').toStdString();
    EXPECT_EQ(vRows[0], QStringLiteral("2|text/plain|Olá! Uma agente já vai atender você.||"));
    EXPECT_EQ(vRows[1], QStringLiteral("2|text/plain|Vou verificar o pedido <b>P-77</b> agora.||"));
    EXPECT_EQ(vRows[2], QStringLiteral("2|text/plain|Bom dia! Em que posso ajudar?||"));
    EXPECT_TRUE(vRows[3].contains(QRegularExpression(
        QStringLiteral("^2\\|application/pdf\\|Anexo: pedido_77-[0-9]+\\.pdf\\|pedido 77\\.pdf\\|pedido_77-[0-9]+\\.pdf$"))))
        << vRows[3].toStdString();
    const QString sBase64 = QueryValue(QStringLiteral("SELECT base64_file FROM tovi_core_contatos_chat_msg WHERE "
                                                      "file_name = 'pedido 77.pdf' AND tovi_core_contatos_chat_hist_id = %1")
                                           .arg(nChatId));
    EXPECT_EQ(QByteArray::fromBase64(QString(sBase64).remove(QStringLiteral("\r\n")).toLatin1()), vFileBytes);
}

// The end of a chat's wrap-up offers its room again; the platform routes the
// next chat to the room while that offer is still being written: the room
// takes the chat and keeps it, instead of refusing it as not offered or
// answering it and then wiping it with the ended chat's values.
TEST_F(ChatTest, AChatRoutedWhileTheEndOfAWrapUpOffersItsRoomIsTakenAndKept)
{
    const qint64 nNextId = nChatId + 1;
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, canal, tovi_chat_motor_conf_id, "
                                   "nome, telefone) VALUES (%1, NOW(), 101, 1, %2, %3)")
                        .arg(nNextId)
                        .arg(B64(QStringLiteral("Bruno Prado")), B64(QStringLiteral("5511955554444"))),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nNextId));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                   "tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                   "is_queue_connect_act, is_queue_waiting_time_during) VALUES (%1, %1, 4974, 1, 310, 1, 3)")
                        .arg(nNextId),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = %1").arg(nNextId));
    // The rooms' offers pass through a table of their own, which the driver holds.
    const QString sRecord = QStringLiteral("CALL spDevRecordCall('spChatRequest', CONCAT_WS('|', COALESCE(p_agente, "
                                           "'NULL'), COALESCE(p_sala, 'NULL'), COALESCE(p_filas, 'NULL')));");
    const QString sHead = QStringLiteral("CREATE OR REPLACE PROCEDURE spChatRequest(IN p_agente TEXT, IN p_sala INT, "
                                         "IN p_filas TEXT) BEGIN ");
    ExecWithCleanup(QStringLiteral("CREATE TABLE tovi_dev_chat_offer_gate (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)"),
                    QStringLiteral("DROP TABLE IF EXISTS tovi_dev_chat_offer_gate"));
    ExecWithCleanup(sHead + QStringLiteral("INSERT INTO tovi_dev_chat_offer_gate () VALUES (); ") + sRecord +
                        QStringLiteral(" END"),
                    sHead + sRecord + QStringLiteral(" END"));
    Start(QStringLiteral("offer-held"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("Olá, quero saber da entrega."));
    for (const char *step : {"in-chat", "wrap-up", "let-go", "settled"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("held")), QStringList{QStringLiteral("1")}) << story;
    // The room holds the next chat, ringing, once the ended one's wrap-up is over.
    EXPECT_EQ(program.Facts(QStringLiteral("room")),
              QStringList{QStringLiteral("%1 %2").arg(nNextId).arg(int(CHAT_STATE_RINGING))})
        << story;
    EXPECT_TRUE(program.LogLinesWith(QStringLiteral("9014 - ")).isEmpty()) << story;
}

TEST_F(ChatTest, AChatHandedToAFreeColleagueIsReportedThenTheCustomerToldAndNotDisconnected)
{
    // The chat began 30 seconds before it is handed on.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET datahora = NOW() - INTERVAL 30 SECOND "
                                    "WHERE id = %1")
                         .arg(nChatId)));
    Start(QStringLiteral("transfer"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: quero falar com a Ana"));
    for (const char *step : {"talking", "transfer-listed", "transferred", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // Reported with the chat's ids and queue, to the colleague's code; the panel closed.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(arguments SEPARATOR ';') FROM tovi_kytagent_dev_call_log "
                                        "WHERE proc_name = 'spChatTransfer_v2' AND arguments LIKE '%1|%' AND id > %2")
                             .arg(nChatId)
                             .arg(sFirstCall)),
              QStringLiteral("%1|%1|310|RMLSIP|2").arg(nChatId))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("panel")), QStringList{QStringLiteral("-1")}) << story;
    // The team's other chat queues are offered, never the chat's own queue 310.
    const QStringList vQueues = program.Facts(QStringLiteral("queues")).value(0).split(u'|', Qt::SkipEmptyParts);
    EXPECT_FALSE(vQueues.isEmpty()) << story;
    EXPECT_FALSE(vQueues.contains(
        QueryValue(QStringLiteral("SELECT descricao FROM tovi_pabx_serv_fila_universal_ctr WHERE id = 310"))))
        << story;
    // The customer was told, and the chat left the agent without a disconnect.
    EXPECT_EQ(AgentRows().value(1), QStringLiteral("2|text/plain|Você foi transferido.||")) << story;
    EXPECT_TRUE(Calls("spChatDisconnect_v4", 2, 6).isEmpty()) << story;
    // The hand-over ended the agent's part: the platform stored its talk time.
    EXPECT_GE(QueryValue(QStringLiteral("SELECT COALESCE(is_queue_time_answered, -1) FROM tovi_core_contatos_chat_hist "
                                        "WHERE id = %1")
                             .arg(nChatId))
                  .toInt(),
              30);
}

// The agent's language (0 Portuguese, 1 English, 2 Spanish): a chat classified
// by click with a call-back appointment of the queue or of the agent frees
// its room, and the appointment is stored.
class ChatAppointmentTest : public ChatTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChatAppointmentTest, AChatClassifiedWithACallBackIsStoredAndFreesItsRoom)
{
    struct Case {
        const char *sSub;
        const char *sKind;
        const char *sKindShown;
        const char *sAgent;
        const char *sAvailable;
    };
    const Case cases[] = {{"Retornar pela fila", "G", "Grupo", "", "Disponível"},
                          {"Retornar para mim", "E", "Specific", "4974", "Available"},
                          {"Retornar pela fila", "G", "Grupo", "", "Disponible"}};
    const Case &test = cases[GetParam()];
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = %1 WHERE id = 4974").arg(GetParam() + 1),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE id = 4974"));
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE tovi_core_contatos_hist_id = '%1'")
                        .arg(nChatId));
    program.SetEnvironment(QStringLiteral("KYT_CHAT_SUB"), QString::fromUtf8(test.sSub));
    Start(QStringLiteral("appointment"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: me liguem amanhã"));
    for (const char *step : {"talking", "wrap-up", "classifications-open", "sub-classifications-open", "calendar-open",
                             "date-picked", "classified", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // The only kind of the sub-classification shows chosen, in the agent's language.
    EXPECT_EQ(program.Facts(QStringLiteral("schedule")), QStringList{QString::fromUtf8(test.sKindShown)}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("classified-state")), QStringList{QStringLiteral("3")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("status")), QStringList{QString::fromUtf8(test.sAvailable)}) << story;
    const QString sDay = QDate::fromString(program.Facts(QStringLiteral("date")).value(0), QStringLiteral("dd/MM/yyyy"))
                             .toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList vClassified = Calls("spChatClassification_v4", 14, 2);
    ASSERT_EQ(vClassified.size(), 1) << story;
    EXPECT_EQ(vClassified[0], QStringLiteral("%1|%2").arg(QString::fromLatin1(test.sKind), sDay)) << story;
    // The call-back in the datebook: the queue's without an agent, the agent's own with the agent.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', data, tovi_work_colaborador_conf_id, criado_por, dado) FROM "
                                        "tovi_vcrm_cliente_compromisso_conf WHERE tovi_core_contatos_hist_id = '%1'")
                             .arg(nChatId)),
              QStringLiteral("%1|%2|4974|5511977776666").arg(sDay, QString::fromLatin1(test.sAgent)))
        << story;
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, ChatAppointmentTest, ::testing::Values(0, 1, 2));

// The agent picks a classification but no sub-classification: her finish is
// refused, and when the wrap-up runs out the chat is stored under the queue
// and the classification picked, not under none.
TEST_F(ChatTest, AWrapUpThatRunsOutBeforeTheSubClassificationKeepsTheClassificationPicked)
{
    Start(QStringLiteral("timed-out-pick"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: só uma dúvida"));
    for (const char *step : {"talking", "wrap-up", "classifications-open", "sub-classifications-dropped", "refused",
                             "classified", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("picked")), QStringList{QStringLiteral("Atendimento Chat||0")}) << story;
    const QStringList vBoxes = program.printed.filter(QStringLiteral("BOX"));
    ASSERT_EQ(vBoxes.size(), 1) << story;
    EXPECT_TRUE(vBoxes[0].contains(QStringLiteral("9008 - "))) << story;
    EXPECT_FALSE(vBoxes[0].contains(QStringLiteral("9007 - "))) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("classified-state")), QStringList{QStringLiteral("3")}) << story;
    // Queue 310 and classification 761, no sub-classification and no appointment.
    EXPECT_EQ(Calls("spChatClassification_v4", 7, 10).join(u' ').toStdString(),
              QStringLiteral("310|%1|%1|1|761|0||N|0|0").arg(nChatId).toStdString())
        << story;
}

TEST_F(ChatTest, TheHistoryShowsTheCustomersEarlierChatsAndOneOfThemInOrder)
{
    Start(QStringLiteral("history"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: e a troca que combinamos?"));
    for (const char *step : {"talking", "history-built", "past-conversation", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // Her own earlier chats only, newest first: never another customer's chat without an e-mail.
    EXPECT_EQ(program.Facts(QStringLiteral("history-chats")), QStringList{QStringLiteral("0088000002|0088000001")})
        << story;
    // The earlier chat's messages in the order written, whatever order they were stored in.
    const QString sPast = program.Facts(QStringLiteral("past")).value(0);
    qsizetype nAt = 0;
    // The customer's file after the attachment picture, named by its link.
    for (const char *sPart : {"Quero trocar o tamanho", "Claro! Envie a nota", "\uFFFC segue a nota nota 70.pdf",
                              "Atendimento encerrado."}) {
        const qsizetype nFound = sPast.indexOf(QString::fromUtf8(sPart), nAt);
        EXPECT_GE(nFound, nAt) << sPart << "\n" << story;
        nAt = std::max(nAt, nFound);
    }
}

// A lead's chat: the agent saves the customer's data (the team given the right
// to) and reviews the lead's phones beside the classification.
TEST_F(ChatTest, TheCustomersDataIsSavedAndTheLeadsPhonesAddedAndRemovedFromTheChat)
{
    constexpr qint64 nLeadId = 74000101;
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET "
                                   "painel_agente_exibir_atendimento_chat_edit_act = 'Y' WHERE tovi_work_equipe_conf_id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET "
                                   "painel_agente_exibir_atendimento_chat_edit_act = 'N' WHERE tovi_work_equipe_conf_id = 1"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list (id, active, nome, tovi_disc_campanha_conf_id, "
                                   "tovi_disc_mailing_conf_id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, "
                                   "tovi_pabx_serv_fila_universal_ctr_id) VALUES (%1, 'Y', 'Júlia Lead', 96, 96, '4974', 1, 310)")
                        .arg(nLeadId),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list WHERE id = %1").arg(nLeadId));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                   "indice, telefone) VALUES ('Y', %1, 1, '11933331111'), ('Y', %1, 2, '11933332222')")
                        .arg(nLeadId),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = %1")
                        .arg(nLeadId));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET tovi_disc_mailing_new_list_id = %1 WHERE id = %2")
                         .arg(nLeadId)
                         .arg(nChatId)));
    Start(QStringLiteral("lead-phones"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: meu nome mudou"));
    for (const char *step : {"talking", "phones-open", "phone-added", "phone-removed", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // The customer's data as typed, stored in the chat's row and kept in the position.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', CONVERT(FROM_BASE64(nome) USING utf8mb4), "
                                        "CONVERT(FROM_BASE64(pedido) USING utf8mb4)) FROM tovi_core_contatos_chat_ctrl "
                                        "WHERE id = %1")
                             .arg(nChatId)),
              QStringLiteral("Julia O'Neil-Souza \\ 100% _x|PED-77"));
    EXPECT_EQ(program.Facts(QStringLiteral("saved-name")), QStringList{QStringLiteral("Julia O'Neil-Souza \\ 100% _x")})
        << story;
    // The lead's two phones, the new one with the id the database gave it, then the first one removed.
    EXPECT_EQ(program.Facts(QStringLiteral("lead-phones")),
              (QStringList{QStringLiteral("11933331111|11933332222"), QStringLiteral("11933331111|11933332222|11955554444"),
                           QStringLiteral("|11933332222|11955554444")}))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("added-id")).value(0).toLongLong(),
              QueryValue(QStringLiteral("SELECT id FROM tovi_disc_mailing_new_list_tel WHERE telefone = '11955554444' AND "
                                        "tovi_disc_mailing_new_list_id = %1")
                             .arg(nLeadId))
                  .toLongLong())
        << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(active, ':', telefone) ORDER BY indice) FROM "
                                        "tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = %1")
                             .arg(nLeadId)),
              QStringLiteral("N:,Y:11933332222,Y:11955554444"));
    // Inserted once, for this lead, at the third place.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', CAST(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, "
                                        "'|', 2), '|', -1) AS UNSIGNED), SUBSTRING_INDEX(arguments, '|', -2)) SEPARATOR ';') "
                                        "FROM tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadPhoneInsert' AND id > %1")
                             .arg(sFirstCall)),
              QStringLiteral("%1|3|11955554444").arg(nLeadId));
}

TEST_F(ChatTest, AChatTheCustomerNeverWritesInIsEndedAfterThreePollsOfRinging)
{
    // The chat was routed 20 seconds before the agent's login.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET datahora = NOW() - INTERVAL 20 SECOND "
                                    "WHERE id = %1")
                         .arg(nChatId)));
    Start(QStringLiteral("ring-timeout"));
    for (const char *step : {"login-window", "registered", "available", "ringing", "rang-out", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(Calls("spChatConnect", 2, 3), QStringList{QStringLiteral("%1|%1|1").arg(nChatId)}) << story;
    EXPECT_EQ(Calls("spChatDisconnect_v4", 2, 6).join(u' ').toStdString(),
              QStringLiteral("%1|%1|1|COMPLETEAGENT|6|N").arg(nChatId).toStdString())
        << story;
    // No wrap-up follows a chat that never started: the room is offered again at once.
    EXPECT_EQ(program.Facts(QStringLiteral("ended-state")), QStringList{QStringLiteral("3")}) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_chat_msg WHERE "
                                        "tovi_core_contatos_chat_hist_id = %1")
                             .arg(nChatId)),
              QStringLiteral("0"));
    // Nobody talked in it: the History counts it with no talk time.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_queue_time_answered FROM tovi_core_contatos_chat_hist WHERE id = %1")
                             .arg(nChatId)),
              QStringLiteral("0"));
}

TEST_F(ChatTest, AnOutgoingChatIsStartedItsAnswerBringsItsRoomBackAndItIsEnded)
{
    const QString sFirstHist = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_core_contatos_chat_hist"));
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE m, h, c FROM tovi_core_contatos_chat_hist h LEFT JOIN tovi_core_contatos_chat_msg m "
                                   "ON m.tovi_core_contatos_chat_hist_id = h.id LEFT JOIN tovi_core_contatos_chat_ctrl c ON "
                                   "c.id = h.tovi_core_contatos_chat_ctrl_id WHERE h.tovi_work_colaborador_conf_id = 4974 "
                                   "AND h.id > %1")
                        .arg(sFirstHist));
    // Typed on the keyboard with the letters and marks a pasted address book entry brings.
    const QString sNumber = QStringLiteral("+55 (11) 98888-7777 ramal");
    const QString sDialled = QStringLiteral("5511988887777");
    program.SetEnvironment(QStringLiteral("KYT_CHAT_NUMBER"), sNumber);
    Start(QStringLiteral("outgoing"));
    for (const char *step : {"login-window", "registered", "available", "dialed"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    // The chat the server made for the agent.
    const qint64 nHist = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_core_contatos_chat_hist WHERE "
                                                   "tovi_work_colaborador_conf_id = 4974 AND id > %1")
                                        .arg(sFirstHist))
                             .toLongLong();
    ASSERT_GT(nHist, 0) << program.Story().toStdString();
    // The customer answers while the agent looks at the second room.
    CustomerWrites(QStringLiteral("Oi! Recebi sua mensagem <script>x</script>"), nHist);
    for (const char *step : {"replied", "wrap-up", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // Typed, the number keeps its dial characters only; the only outgoing engine of the agent's team is
    // chosen for it, and the number box shows its prompt again for the next.
    EXPECT_EQ(program.Facts(QStringLiteral("typed")), QStringList{sDialled}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("route")), QStringList{QStringLiteral("WhatsApp Ativo Demo")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("number-box")), QStringList{QStringLiteral("[Digite o número de destino]")})
        << story;
    // The answer brought the chat's room back into view, its tab in the shown picture.
    EXPECT_EQ(program.Facts(QStringLiteral("shown-tab")), QStringList{QStringLiteral("6")}) << story;
    const QString sConversation = program.Facts(QStringLiteral("conversation")).value(0);
    EXPECT_LT(sConversation.indexOf(QStringLiteral("Olá, tudo bem?")),
              sConversation.indexOf(QStringLiteral("Oi! Recebi sua mensagem <script>x</script>")))
        << sConversation.toStdString();

    // Channel 3, the number, queue 310's name and the greeting in Base64, engine 59, queue 310, room 1.
    const QString sEncoded = QString::fromLatin1(sDialled.toUtf8().toBase64());
    EXPECT_EQ(Calls("spChatDial", 7, 7),
              QStringList{QStringLiteral("3|%1|%2|%3|59|310|1")
                              .arg(sEncoded, QString::fromLatin1(QByteArrayLiteral("Fila Chat").toBase64()),
                                   QString::fromLatin1(QStringLiteral("Olá, tudo bem?").toUtf8().toBase64()))})
        << story;
    // The room was offered, then dialling (5) and in conversation (4), its offer withdrawn, then wrap-up (10).
    // With no login pause a room may be offered (3) as soon as it is available (1), before the next room is
    // made available: each room's own order is what counts.
    const auto byRoom = [](const QStringList &vCalls) {
        QMap<QString, QStringList> vStates;
        for (const QString &sCall : vCalls)
            vStates[sCall.section(u'|', 1)].append(sCall.section(u'|', 0, 0));
        QStringList vRooms;
        for (auto room = vStates.cbegin(); room != vStates.cend(); ++room)
            vRooms.append(room.key() + u':' + room.value().join(u','));
        return vRooms.join(u' ').toStdString();
    };
    EXPECT_EQ(byRoom(Calls("spChatStateMachine", 7, 2)),
              byRoom(QStringLiteral("2|10 2|9 2|8 2|7 2|6 2|5 2|4 1|3 1|2 1|1 3|1 3|2 3|3 5|1 4|1 10|1 "
                                    "0|1 0|2 0|3 0|4 0|5 0|6 0|7 0|8 0|9 0|10")
                         .split(u' ')))
        << story;
    EXPECT_EQ(Calls("spChatCancelByRoom", 2, 1), QStringList{QStringLiteral("1")}) << story;
    const QString sCtrl = QueryValue(QStringLiteral("SELECT tovi_core_contatos_chat_ctrl_id FROM tovi_core_contatos_chat_hist "
                                                    "WHERE id = %1")
                                         .arg(nHist));
    EXPECT_EQ(Calls("spChatDisconnect_v4", 2, 6),
              QStringList{QStringLiteral("%1|%2|1|COMPLETEAGENT|1|N").arg(sCtrl).arg(nHist)})
        << story;
    // The greeting the server stored, the agent's reply and the queue's closing text.
    EXPECT_EQ(AgentRows(nHist), (QStringList{QStringLiteral("2|text/plain|Olá, tudo bem?||"),
                                             QStringLiteral("2|text/plain|Seu pedido sai hoje.||"),
                                             QStringLiteral("2|text/plain|Obrigado pelo contato!||")}));
}

// A customer of the web chat may call himself anything, and the chat engine's
// field captions come from the database: the left bar and the customer-data
// page show them as written, read no file and the window goes on working.
TEST_F(ChatTest, TheCustomersNameAndTheFieldCaptionsAreShownAsWrittenNeverAsMarkup)
{
    const QString sImage = program.home.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(SaveProbePicture(sImage));
    const QStringList vTexts = HostileMarkupTexts(sImage);
    const auto sqlText = [](const QString &sText) {
        return QStringLiteral("CONVERT(X'%1' USING utf8mb4)").arg(QString::fromLatin1(sText.toUtf8().toHex()));
    };
    // Fields 2 to 10 of the chat's engine, one hostile caption each (a caption holds 255 characters).
    QStringList vCaptions;
    for (int n = 0; n < vTexts.size(); ++n)
        vCaptions.append(QStringLiteral("int_campo_%1_act = 'Y', int_campo_%1_descricao = %2")
                             .arg(n + 2, 2, 10, QLatin1Char('0'))
                             .arg(sqlText(vTexts[n].left(255))));
    QStringList vRestore;
    for (int n = 0; n < vTexts.size(); ++n)
        vRestore.append(QStringLiteral("int_campo_%1_act = 'N', int_campo_%1_descricao = NULL").arg(n + 2, 2, 10, QLatin1Char('0')));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_chat_motor_conf SET %1 WHERE id = 1").arg(vCaptions.join(u',')),
                    QStringLiteral("UPDATE tovi_chat_motor_conf SET %1 WHERE id = 1").arg(vRestore.join(u',')));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET nome = %1, email = %2, telefone = %3 WHERE id = %4")
                         .arg(B64(vTexts.last()), B64(vTexts[0]), B64(vTexts[2]))
                         .arg(nChatId)));
    program.SetEnvironment(QStringLiteral("KYT_CHAT_PROBE"), sImage);
    const FileOpenWatch watch(sImage);
    Start(QStringLiteral("hostile"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem <img src=\"/dev/zero\">"));
    for (const char *step : {"talking", "wrap-up", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("markup-labels")), QStringList{QStringLiteral("[]")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("captions-as-written")), QStringList{QString::number(vTexts.size())}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("name")), QStringList{QStringLiteral("<img src=\"/dev/zero\">")}) << story;
    EXPECT_FALSE(watch.Opened());
}

TEST_F(ChatTest, AMessageInAChatNotShownAlertsOnlyItsRoomsTab)
{
    // The second chat, routed to the agent's second room.
    const qint64 nSecond = nChatId + 1;
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, canal, tovi_chat_motor_conf_id, "
                                   "nome, email, telefone, assunto) VALUES (%1, NOW(), 101, 1, %2, %3, %4, %5)")
                        .arg(nSecond)
                        .arg(B64(QStringLiteral("Bruno Lima")), B64(QStringLiteral("bruno@example.com")),
                             B64(QStringLiteral("5511955554444")), B64(QStringLiteral("Troca"))),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nSecond));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                   "tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                   "is_queue_connect_act, is_queue_waiting_time_during) VALUES (%1, %1, 4974, 2, 310, 1, 40)")
                        .arg(nSecond),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = %1").arg(nSecond));
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE tovi_core_contatos_chat_hist_id = %1")
                        .arg(nSecond));
    Start(QStringLiteral("two-chats"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta: a primeira sala"));
    for (const char *step : {"talking", "second-ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("Oi, sou da segunda sala"), nSecond);
    for (const char *step : {"second-talking", "transfer-open", "esc-closed", "colleague-chosen", "second-shown", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // The first room stays in view while the second rings and talks; its tab shown (6), the second's
    // alerting (46); a click on the second shows it without the alert (10) and the first goes back (4).
    EXPECT_EQ(program.Facts(QStringLiteral("shown")), (QStringList{QStringLiteral("0"), QStringLiteral("0")})) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("tabs")), (QStringList{QStringLiteral("6 46"), QStringLiteral("4 10")}))
        << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("second")).value(0).contains(QStringLiteral("Oi, sou da segunda sala")))
        << story;
    EXPECT_EQ(Calls("spChatConnect", 2, 3),
              (QStringList{QStringLiteral("%1|%1|1").arg(nChatId), QStringLiteral("%1|%1|2").arg(nSecond)}))
        << story;
    // Esc closed the transfer panel; opened again for the first chat, it closed when the agent turned to
    // the second, and its button then handed nothing away: the first chat stayed in conversation.
    EXPECT_EQ(program.Facts(QStringLiteral("esc-panel")), QStringList{QStringLiteral("-1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("switched-panel")), QStringList{QStringLiteral("-1 0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("first-state")), QStringList{QStringLiteral("4")}) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spChatTransfer_v2' AND id > %1")
                             .arg(sFirstCall)),
              QStringLiteral("0"));
}

// The chat-start integration of the agent's team (kind 0, a file) carries the chat's values.
TEST_F(ChatTest, TheChatStartIntegrationWritesTheChatsCustomerAndField)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET is_campo_01 = %1 WHERE id = %2")
                         .arg(B64(QStringLiteral("P-77")))
                         .arg(nChatId)));
    const QString sFolder = program.home.filePath(QStringLiteral("integracao"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_integrador_conf (id, active, descricao, integrador_tipo, "
                                   "integrador_dest, integrador_autenticacao_tipo, integrador_sepa, param0_act, "
                                   "param0_val, param0_nome_act, param0_nome_txt, param1_act, param1_val, param1_nome_act, "
                                   "param1_nome_txt, param2_act, param2_val, param2_nome_act) VALUES (3302, 'Y', "
                                   "'Arquivo do chat', '1', '%1', '', ';', 'Y', 'CLIENTE_NOME', 'Y', 'nome', 'Y', "
                                   "'CAMPO01', 'Y', 'pedido', 'Y', 'CALL_TIPO_CHAMADA', 'N')")
                        .arg(sFolder),
                    QStringLiteral("DELETE FROM tovi_kytagent_integrador_conf WHERE id = 3302"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_grupo_integrador_has_integrador (id, active, prioridade, "
                                   "tovi_kytagent_grupo_integrador_conf_id, tovi_kytagent_integrador_conf_id) "
                                   "VALUES (3302, 'Y', 0, 4, 3302)"),
                    QStringLiteral("DELETE FROM tovi_kytagent_grupo_integrador_has_integrador WHERE id = 3302"));
    program.SetEnvironment(QStringLiteral("KYT_CHAT_INTEGRATION_FILE"),
                           QDir(sFolder).filePath(QStringLiteral("INTEGRADOR.CFG")));
    Start(QStringLiteral("integration"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: meu pedido"));
    for (const char *step : {"talking", "integrated", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));

    EXPECT_EQ(program.Facts(QStringLiteral("integration")),
              QStringList{QStringLiteral("nome=Júlia O'Neil;pedido=P-77;p1=WEBCHAT")})
        << program.Story().toStdString();
    // The customer's data is the agent's alone from the file's creation.
    EXPECT_EQ(FileMode(QDir(sFolder).filePath(QStringLiteral("INTEGRADOR.CFG"))), 0600u);
    EXPECT_EQ(FileMode(sFolder), 0700u);
}

TEST_F(ChatTest, ACustomerWhoStopsAnsweringIsWarnedTwiceAndTheChatIsEnded)
{
    // A chat of the agent's own queue that ends silent chats after eight seconds.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET tovi_pabx_serv_fila_universal_ctr_id = 5902 "
                                    "WHERE id = %1")
                         .arg(nChatId)));
    Start(QStringLiteral("inactive"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("Oi, quero saber do meu pedido"));
    for (const char *step : {"talking", "ended", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(Calls("spChatDisconnect_v4", 2, 6),
              QStringList{QStringLiteral("%1|%1|1|COMPLETEAGENT|2|N").arg(nChatId)})
        << story;
    EXPECT_EQ(AgentRows(), (QStringList{QStringLiteral("2|text/plain|Pode me dizer o número do pedido?||"),
                                        QStringLiteral("2|text/plain|Você ainda está aí?||"),
                                        QStringLiteral("2|text/plain|O chat será encerrado em instantes.||"),
                                        QStringLiteral("4|text/plain|Chat encerrado: o cliente não respondeu.||")}))
        << story;
    const QString sConversation = program.Facts(QStringLiteral("conversation")).value(0);
    EXPECT_TRUE(sConversation.contains(QStringLiteral("Chat encerrado: o cliente não respondeu."))) << story;
}

// The customer leaves a chat she began 40 seconds earlier: the platform ends
// it with her talk time, the agent's classification and note go onto the
// chat's row, and today's Summary > Chat shows the agent's chats and talk time
// as stored, the chat listed with its classification and note.
TEST_F(ChatTest, AChatTheCustomerLeftCountsItsTalkTimeAndShowsItsClassificationInTheSummary)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET datahora = NOW() - INTERVAL 40 SECOND, "
                                    "data = CURDATE(), tipo = '1' WHERE id = %1")
                         .arg(nChatId)));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET data = CURDATE() WHERE id = %1").arg(nChatId)));
    Start(QStringLiteral("summary"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("quinta mensagem: era só isso"));
    ASSERT_TRUE(program.WaitForStep("talking", 40000)) << program.Story().toStdString();
    ASSERT_TRUE(Exec(QStringLiteral("CALL spDevChatCustomerLeaves(%1, 'Cliente encerrou o chat.')").arg(nChatId)));
    for (const char *step : {"wrap-up", "classified", "opened", "search-open", "searched", "chat-page", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    // Her leaving was the platform's: no disconnect reported, her talk time stored.
    EXPECT_TRUE(Calls("spChatDisconnect_v4", 2, 6).isEmpty()) << story;
    EXPECT_GE(QueryValue(QStringLiteral("SELECT COALESCE(is_queue_time_answered, -1) FROM tovi_core_contatos_chat_hist "
                                        "WHERE id = %1")
                             .arg(nChatId))
                  .toInt(),
              40);
    // The page's total column against the agent's rows of today as stored.
    const QStringList vStored = QueryValue(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', COALESCE(SUM(IF(is_queue_connect_act = 1, "
                                                          "is_queue_time_answered, 0)), 0)) FROM tovi_core_contatos_chat_hist "
                                                          "WHERE tovi_work_colaborador_conf_id = 4974 AND data = CURDATE()"))
                                    .split(u' ');
    ASSERT_EQ(vStored.size(), 2);
    const int nTalk = vStored[1].toInt();
    EXPECT_EQ(program.Facts(QStringLiteral("chat-counters")),
              QStringList{vStored[0] + QStringLiteral("|") +
                          QString::asprintf("%02d:%02d:%02d", nTalk / 3600, nTalk / 60 % 60, nTalk % 60)})
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("chat-row")),
              QStringList{QStringLiteral("Atendimento Chat|Resolvido no chat|Pedido confirmado, cliente 'satisfeita' \\ 100%")})
        << story;
}

} // namespace
