/*
 * Follows two replies from the pool to the database, one stored and one refused. SetUp adds
 * conversations 7595 and 7596, a trigger that rejects a reply to 7595, and a file to attach, then
 * starts the program. The test compares three sources: the driver's facts, the arguments in the
 * procedure call log, and the rows in the tables. The upload UID from the logged call links the
 * stored reply to its file. TearDown ends the program before it deletes the rows, so nothing is
 * written behind it.
 */
#include "OfflineProgramFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace {

// Two messages wait unassigned in the pool of caixa's queue; the real program
// pulls them with one refresh cycle and the agent replies to both through its
// windows. The database refuses the second reply.
class OfflineReplyTest : public OfflineProgramFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(Exec(QStringLiteral("CALL spDevRedateOfflineMessages()")));
        AskThePoolAtEachCycle();
        for (const auto &[nId, sSubject] : {std::pair{7595, "Dúvida do pool"}, std::pair{7596, "Orçamento do pool"}}) {
            const QString sId = QString::number(nId);
            // Names no agent, which leaves the conversation for the pool to assign. Both values go
            // into a single arg call, so a % inside a subject would not be taken for a
            // placeholder.
            ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_call_empresa_conf_id, "
                                            "tovi_pabx_serv_fila_universal_ctr_id, tovi_atend_mensageria_conf_id, canal, "
                                            "assunto, assunto_original) VALUES (%1, 1, 2, 1, 1, TO_BASE64('%2'), '%2')")
                                 .arg(sId, QString::fromUtf8(sSubject))));
            ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, tipo, "
                                            "datahora, data, nome, email, mensagem) VALUES (%1, %1, 1, NOW(), CURDATE(), "
                                            "'Cliente do pool', 'pool%1@cliente.example', TO_BASE64('Bom dia.'))")
                                 .arg(sId)));
        }
        // The message procedure fails for the second conversation, inside its transaction.
        ExecWithCleanup(QStringLiteral("CREATE TRIGGER test_refuse_reply BEFORE INSERT ON tovi_core_contatos_msg_hist FOR EACH "
                                       "ROW IF NEW.tovi_core_contatos_ctrl_msg_id = 7595 AND NEW.tipo = 2 THEN SIGNAL "
                                       "SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'; END IF"),
                        QStringLiteral("DROP TRIGGER IF EXISTS test_refuse_reply"));

        // Quotes, ";", blanks and accents, 200 characters in all.
        sFileName = QStringLiteral("orçamento \"final\"; versão nº 2 ");
        // The text so far has 31 characters, so 165 x's and the 4 of ".pdf" make 200. Text added
        // above must keep it within 196, or the padding count turns negative.
        sFileName += QString(200 - sFileName.size() - 4, u'x') + QStringLiteral(".pdf");
        QFile file(files.filePath(sFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 70,010 bytes: 9 of header, a zero byte and 70,000 of 0xE9. The zero would cut the
        // content short if it were handled as a C string, a run of 0xE9 is not valid UTF-8, and
        // the length does not fit in 16 bits. The MD5 check below notices a change from any of
        // these.
        vContent = QByteArray("%PDF-1.4\n") + QByteArray(1, '\0') + QByteArray(70'000, '\xE9');
        file.write(vContent);
        file.close();

        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        ASSERT_TRUE(WaitASecondForThePool());
        SpeakTheParametersLanguage();
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_REPLY"), QStringLiteral("7596"));
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_REFUSED"), QStringLiteral("7595"));
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_CC"), sCc);
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_BODY"), sBody);
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_ATTACHMENT"), file.fileName());
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_OFFLINE_REPLY_DRIVER), QStringLiteral(KYT_SCREENSHOTS),
                                  QStringLiteral(KYT_SOUND_SOCKET)));
    }

    void TearDown() override
    {
        // The base TearDown ends the program too, but only after these deletes would have run. Its
        // second call finds the driver stopped and does nothing.
        EndTheProgram();
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_ctrl_id IN ('7595', '7596')"));
        // Selected by conversation and not by id, because the stored reply has a new id of its
        // own.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE tovi_core_contatos_ctrl_msg_id IN (7595, 7596)"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id IN (7595, 7596)"));
        OfflineProgramFixture::TearDown();
    }

    // The logged arguments of the calls to one procedure that match a LIKE pattern, one call per
    // line. A second matching call adds a line, so comparing the result with a single argument
    // string also proves that there was just one call.
    static QString Calls(const char *sProcedure, const char *sArgumentsLike)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(arguments SEPARATOR '\\n') FROM tovi_kytagent_dev_call_log "
                                         "WHERE proc_name = '%1' AND arguments LIKE '%2'")
                              .arg(QString::fromLatin1(sProcedure), QString::fromLatin1(sArgumentsLike)));
    }

    // The driver types these two and the checks compare against them. The name and accent in the
    // copy address matter: the window keeps the full text, while the procedure gets the bare
    // address.
    const QString sCc = QStringLiteral("Cópia do Pool <copia.pool@cliente.example>");
    const QString sBody = QStringLiteral("Olá, segue o orçamento \"revisto\"; até já.");
    QTemporaryDir files;
    QString sFileName;
    QByteArray vContent;
};

TEST_P(OfflineReplyTest, MessagesPulledFromThePoolAreRepliedToAndARefusedReplyKeepsItsTab)
{
    // The order matters: the accepted reply to 7596 is complete at "sent" before the refused one
    // to 7595 begins.
    for (const char *step : {"login-window", "registered", "available", "lists", "pulled", "selected", "replying", "file-dialog",
                             "file-chosen", "attached", "sent", "in-again", "selected-refused", "replying-refused",
                             "file-dialog-refused", "file-chosen-refused", "attached-refused", "refused", "finished"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();

    // One cycle asked the pool for the stock's gap and the lists then showed what it assigned.
    EXPECT_EQ(Fact("cycle"), QStringLiteral("started"));
    EXPECT_EQ(Fact("listed-before"), QStringLiteral("no"));
    EXPECT_EQ(Fact("stock"), QStringLiteral("40"));
    // The request should ask for what is missing from the stock: with 30 pending, for example, 40
    // - 30 = 10. The gap has to exceed 2 so that both waiting messages fit in one request.
    const int nGap = Fact("stock").toInt() - Fact("pending").toInt();
    ASSERT_GT(nGap, 2);
    EXPECT_EQ(Fact("requested"), QString::number(nGap));
    EXPECT_EQ(Calls("spMensageriaRequest", "%"), QStringLiteral("7501|%1|1|2|1").arg(nGap)) << "one request";
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM tovi_core_contatos_msg_ctrl WHERE id IN "
                                        "(7595, 7596) AND tovi_work_colaborador_conf_id = 7501")),
              QStringLiteral("7595,7596"));

    // The reply: what was typed and chosen, bound as it stands.
    EXPECT_EQ(Fact("sent-cc"), sCc);
    EXPECT_EQ(Fact("sent-subject"), QStringLiteral("Re: Orçamento do pool"));
    EXPECT_TRUE(Fact("sent-body").startsWith(sBody)) << Fact("sent-body").toStdString();
    EXPECT_FALSE(Fact("sent-class").isEmpty());
    const QStringList vReply = Calls("spMensageriaResponse", "7596|7596|%").split(u'|');
    // The fields are read by position below, so the count is asserted first. A "|" inside any
    // argument would shift them and change the count.
    ASSERT_EQ(vReply.size(), 19) << vReply.join(u'|').toStdString();
    // The agent's id starts the UID, and TearDown relies on that prefix to find the file rows.
    const QString sUid = vReply.at(4);
    EXPECT_TRUE(sUid.startsWith(QStringLiteral("7501")));
    EXPECT_EQ(vReply.at(9), QStringLiteral("pool7596@cliente.example"));
    EXPECT_EQ(vReply.at(10), QStringLiteral("copia.pool@cliente.example"));
    // The subject is passed twice, in Base64 and as plain text; both have to give the same words.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(vReply.at(13).toLatin1())), QStringLiteral("Re: Orçamento do pool"));
    EXPECT_EQ(vReply.at(14), QStringLiteral("Re: Orçamento do pool"));
    EXPECT_EQ(vReply.at(15), QStringLiteral("1")) << "one file";

    const QString sHist = QueryValue(QStringLiteral("SELECT GROUP_CONCAT(id) FROM tovi_core_contatos_msg_hist WHERE "
                                                    "tovi_core_contatos_ctrl_msg_id = 7596 AND tipo = 2"));
    // The id is appended to the queries below, which would be incomplete SQL without it.
    ASSERT_FALSE(sHist.isEmpty());
    // Line breaks become "|" because the driver prints a fact on one line.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT REPLACE(FROM_BASE64(mensagem), '\\n', '|') FROM tovi_core_contatos_msg_hist "
                                        "WHERE id = ") + sHist),
              Fact("sent-body"));
    // Gives count/UID/MD5 in one value. With a count of 1, MAX simply picks that row's value, and
    // both sides write the hash in lowercase hex.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('/', COUNT(*), MAX(upload_uid), MAX(MD5(arquivo))) FROM "
                                        "tovi_core_contatos_msg_files WHERE tovi_core_contatos_msg_hist_id = ") + sHist),
              QStringLiteral("1/") + sUid + u'/' +
                  QString::fromLatin1(QCryptographicHash::hash(vContent, QCryptographicHash::Md5).toHex()))
        << "the blob is the file, under the reply's UID";
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT descricao FROM tovi_core_contatos_msg_files WHERE upload_uid = '") + sUid +
                         u'\''),
              sFileName);
    // Had two replies been stored, sHist would hold "a,b" as one element and could not equal the
    // split list.
    EXPECT_EQ(Fact("out").split(u','), QStringList{sHist}) << "the reply is in the Out list";

    // The refused reply: the tab is still there with all that was written, and nothing of it stayed.
    EXPECT_EQ(Fact("sending"), QStringLiteral("yes"));
    // Compares what each field held before sending with what it holds after the refusal.
    for (const char *sField : {"cc", "subject", "body", "class", "files"})
        EXPECT_EQ(program.Facts(QStringLiteral("kept-") + QString::fromLatin1(sField)),
                  program.Facts(QStringLiteral("typed-") + QString::fromLatin1(sField)))
            << sField;
    // The file and the copy address are also compared with the values from SetUp, so these two do
    // not rest on the driver's readings alone.
    EXPECT_EQ(Fact("kept-files"), files.filePath(sFileName));
    EXPECT_EQ(Fact("kept-cc"), sCc);
    EXPECT_FALSE(program.LogLinesWith(QStringLiteral("3077 - ")).isEmpty()) << "the agent is told";
    // This is the trigger's own text, so the insert was reached and the failure did not come from
    // an earlier step.
    EXPECT_FALSE(program.LogLinesWith(QStringLiteral("refused by the test")).isEmpty()) << "the procedure ran and failed";
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_hist WHERE "
                                        "tovi_core_contatos_ctrl_msg_id = 7595 AND tipo = 2")),
              QStringLiteral("0"));
    // Counts files uploaded under the agent's UIDs that belong to no message. The accepted reply's
    // file carries a message id and is left out.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%' "
                                        "AND tovi_core_contatos_msg_hist_id IS NULL")),
              QStringLiteral("0"))
        << "its file went back with it";

    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            // The event carries the id of the message answered, not that of the new reply. An
            // event for 7595 would add a second id to the list and the comparison would fail.
            return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(tovi_core_contatos_msg_hist_id) FROM "
                                             "tovi_core_contatos_msg_ctrl_steps WHERE evento = 'replyMessage' AND "
                                             "tovi_core_contatos_msg_ctrl_id IN ('7595', '7596')")) == QLatin1String("7596");
        },
        15000))
        << "one event, for the reply stored";
}

// Each language goes through SetUp again with the same fixed ids and trigger name, so each run
// depends on the one before having cleaned up.
INSTANTIATE_TEST_SUITE_P(Languages, OfflineReplyTest, ::testing::Values(0, 1, 2));

} // namespace
