/*
 * Reads a contact's calls, chats and offline messages from the development database and checks
 * which rows arrive and how they are laid out for the history view. Scope turns the contact id
 * into statements, Read runs them with one result per channel, and ServiceRows converts the rows
 * step by step into the record of each channel. The fixture inserts rows that must be found beside
 * rows that must not, each with its own cleanup. The agent's company, history size and user list
 * come from globals, so they are set before Scope and Read are called.
 */
#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"
#include "crm/contacts/records/ContactHistoryServices.h"
#include "telephony/customer/CustomerHistoryRead.h"

namespace {

using namespace ContactHistoryServices;

// Contact 93995 of company 1 with calls, a chat and an offline conversation,
// beside services that are not to be read: another company's, one older
// than three months and another contact's.
class ContactHistoryServicesDatabaseTest : public DevDatabaseFixture
{
protected:
    // The base set-up comes first because the inserts need its database; each insert is paired
    // with the DELETE that removes its rows.
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        nLanguage = LANGUAGE_BR;
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.nFoneAgenteHistoricoQtd = 30;
        // The lists run in parallel: position 0 of the second holds user id 311 and position 0 of
        // the third holds that user's name, Carla. Agent 99999, used below, is not in them.
        MyUsersConf.vUsers = {{}, {QStringLiteral("311")}, {QStringLiteral("Carla")}};
        // The statements are supplied by the telephony code through hooks, so they must be in
        // place before a test calls Scope.
        SetServiceListStatementHooks(CustomerHistoryRead::ServiceListStatements());
        // Only 939501 and 939502 qualify. 939503 belongs to company 2, 939504 is four months old
        // and 939505 belongs to contact 93996. The two that qualify differ in class and are 5 and
        // 1 days old, which fixes their order.
        ExecWithCleanup(
            QStringLiteral(
                "INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, telefone, nome, "
                "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) VALUES "
                "(939501, NOW() - INTERVAL 5 DAY, CURDATE() - INTERVAL 5 DAY, 1, 1, '1133330001', 'Recebida', 93995, 1), "
                "(939502, NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 2, 1, '1133330001', 'Ativa', 93995, 1), "
                "(939503, NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 1, 1, '1133330001', 'Outra', 93995, 2), "
                "(939504, NOW() - INTERVAL 4 MONTH, CURDATE() - INTERVAL 4 MONTH, 1, 1, '1133330001', 'Velha', 93995, 1), "
                "(939505, NOW(), CURDATE(), 1, 1, '1133330001', 'Outro contato', 93996, 1)"),
            QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE id BETWEEN 939501 AND 939505"));
        // The first note holds an HTML entity, to show that it is decoded on reading; the second
        // call was taken by an agent the user list does not know.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_hist (id, datahora, data, tovi_work_colaborador_conf_id, "
                           "tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, observacao) VALUES "
                           "(939501, NOW(), CURDATE(), 311, 1, '939501', 'D&#39;Ávila'), "
                           "(939502, NOW(), CURDATE(), 99999, 1, '939502', '')"),
            QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE id BETWEEN 939501 AND 939502"));
        // Phone and name of a chat are stored as Base64, unlike those of a call, and must be
        // decoded for the view.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, telefone, canal, nome, "
                           "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) VALUES "
                           "(939501, NOW() - INTERVAL 2 DAY, CURDATE() - INTERVAL 2 DAY, TO_BASE64('1133330001'), 3, "
                           "TO_BASE64('Zé'), 93995, 1)"),
            QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 939501"));
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, data, tipo, "
                           "tovi_work_colaborador_conf_id) VALUES (939501, 939501, CURDATE() - INTERVAL 2 DAY, '2', 311)"),
            QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = 939501"));
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                           "tovi_call_empresa_conf_id, canal, tovi_vcrm_cliente_conf_id, datahora, data) VALUES "
                           "(939501, 311, 1, 2, 93995, NOW() - INTERVAL 3 DAY, CURDATE() - INTERVAL 3 DAY)"),
            QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = 939501"));
        // The message row points to its conversation through tovi_core_contatos_ctrl_msg_id and
        // carries its text as Base64.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                           "tovi_work_colaborador_conf_id, datahora, data, tipo, mensagem) VALUES "
                           "(939501, 939501, 311, NOW() - INTERVAL 3 DAY, CURDATE() - INTERVAL 3 DAY, 1, TO_BASE64('Oi'))"),
            QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 939501"));
    }

    void TearDown() override
    {
        // The hooks and the user list are global, so they are emptied here lest they reach the
        // tests that run next.
        SetServiceListStatementHooks({});
        MyUsersConf = {};
        DevDatabaseFixture::TearDown();
    }

    // Runs the conversion to its end and hands back one channel by value, since the ServiceRows it
    // comes from lives only inside this function.
    static TGeneric360ViewHistoryServices Stored(const TReadScope &scope, const TServicesRead &reads, TChannel tChannel)
    {
        ServiceRows rows(scope.statements);
        // Step does part of the work per call and returns true once nothing is left.
        while (!rows.Step(reads))
            ;
        return rows.Channel(tChannel);
    }
};

TEST_F(ContactHistoryServicesDatabaseTest, TheContactsServicesOfTheLastThreeMonthsInTheAgentsCompanyAreReadNewestFirst)
{
    const TReadScope scope = Scope(QStringLiteral("93995"));
    const TServicesRead reads = Read(scope);
    // Each channel reports its own code, and 0 means its statement ran.
    for (const TChannelRead &read : reads)
        EXPECT_EQ(read.nCode, 0);

    const TGeneric360ViewHistoryServices calls = Stored(scope, reads, CHANNEL_CALL);
    ASSERT_EQ(calls.nTotal, 2);
    // Ids arrive padded with zeros to ten digits. 939502 is one day old and so comes before
    // 939501, which is five days old.
    EXPECT_EQ(calls.vServices[0][0], QStringLiteral("0000939502"));
    EXPECT_EQ(calls.vServices[0][3], QStringLiteral("Ativa"));
    // An agent id without a match in the user list shows as a dash, where the other call shows
    // Carla.
    EXPECT_EQ(calls.vServices[0][31], QStringLiteral(" - "));
    // The contact's name sits in column 6 for this class 1 call, but in column 3 for the class 2
    // call above.
    EXPECT_EQ(calls.vServices[1][6], QStringLiteral("Recebida"));
    // The entity &#39; stored in the note has become an apostrophe.
    EXPECT_EQ(calls.vServices[1][30], QStringLiteral("D'Ávila"));
    EXPECT_EQ(calls.vServices[1][31], QStringLiteral("Carla"));

    const TGeneric360ViewHistoryServices chats = Stored(scope, reads, CHANNEL_CHAT);
    ASSERT_EQ(chats.nTotal, 1);
    EXPECT_EQ(chats.vServices[0][4], QStringLiteral("Zé"));
    EXPECT_EQ(chats.vServices[0][35], QStringLiteral("2"));

    const TGeneric360ViewHistoryServices messages = Stored(scope, reads, CHANNEL_OFFLINEMESSAGE);
    ASSERT_EQ(messages.nTotal, 1);
    EXPECT_EQ(messages.vServices[0][0], QStringLiteral("0000939501"));
    EXPECT_EQ(messages.vServices[0][28], QStringLiteral("2"));
    EXPECT_EQ(messages.vServices[0][35], QStringLiteral("Carla"));
    // The log names the process and its return code, so a clean read can be told from the log as
    // well.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("After calling GetContactHistoryOfflineMessage process. (Returned: 0)")).isEmpty());
}

// A chat stored with a name that is not Base64 is left out, logged once; the
// contact's other services still reach the view, and its steps end.
TEST_F(ContactHistoryServicesDatabaseTest, AChatWhoseNameIsNotBase64IsLeftOutAndTheRestIsShown)
{
    // This chat is a day newer than the valid one, so it is converted first and the valid one must
    // survive what follows it.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) VALUES "
                                   "(939502, NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 3, 'Nome sem codificar!', 93995, 1)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 939502"));
    const TReadScope scope = Scope(QStringLiteral("93995"));
    const TServicesRead reads = Read(scope);
    // Both rows leave the database; it is the conversion that drops the bad one, not the
    // statement.
    ASSERT_EQ(reads[CHANNEL_CHAT].vRows.size(), 2);

    ServiceRows rows(scope.statements);
    while (!rows.Step(reads))
        ;
    const TGeneric360ViewHistoryServices &chats = rows.Channel(CHANNEL_CHAT);
    ASSERT_EQ(chats.nTotal, 1);
    // vWhen has one entry per service kept, so a dropped row must leave no entry behind there
    // either.
    ASSERT_EQ(chats.vWhen.size(), 1);
    EXPECT_EQ(chats.vServices[0][4], QStringLiteral("Zé"));
    EXPECT_EQ(rows.Channel(CHANNEL_CALL).nTotal, 2);
    EXPECT_EQ(rows.Channel(CHANNEL_OFFLINEMESSAGE).nTotal, 1);
    // One line for the one bad row, even though Step is called repeatedly.
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.GetContactHistoryChat")).filter(QStringLiteral("Row Layout")).size(), 1);
}

TEST_F(ContactHistoryServicesDatabaseTest, AReadKeepsTheAgentsHistorySizeButNeverMoreThanAThousandRows)
{
    // The digits a, b and c with the thousands digit e give k from 0 to 1999, and the condition
    // keeps 0 to 1000. That makes 1001 rows, one more than the cap, so a result of 1000 shows the
    // cap at work and not a lack of rows.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) "
                                   "SELECT 9396001 + k, NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 1, 1, 93997, 1 "
                                   "FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d AS k FROM (SELECT 0 d UNION "
                                   "SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 "
                                   "UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, (SELECT 0 d UNION SELECT 1 UNION "
                                   "SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 "
                                   "UNION SELECT 8 UNION SELECT 9) b, (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION "
                                   "SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 "
                                   "UNION SELECT 9) c, (SELECT 0 d UNION SELECT 1) e) n WHERE k < 1001"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE tovi_vcrm_cliente_conf_id = 93997"));
    // Below the cap the agent's setting decides: 2 gives 2 rows. At 1000 both agree, and 5000 is
    // lowered to 1000.
    const struct {
        int nHistorySize;
        qsizetype nRows;
    } cases[] = {{2, 2}, {1000, 1000}, {5000, 1000}};
    for (const auto &c : cases) {
        // The size is taken from the login record, so it must be set before the statements are
        // built and run.
        MyLoginConf.nFoneAgenteHistoricoQtd = c.nHistorySize;
        const TServicesRead reads = Read(Scope(QStringLiteral("93997")));
        const TChannelRead &calls = reads[CHANNEL_CALL];
        ASSERT_EQ(calls.nCode, 0) << c.nHistorySize;
        EXPECT_EQ(calls.vRows.size(), c.nRows) << c.nHistorySize;
    }
    // The cap is part of the statement itself: the log shows a limit of 1000 and never the 5000
    // asked for.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("limit 1000;")).isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("limit 5000")).isEmpty());
}

TEST_F(ContactHistoryServicesDatabaseTest, AContactIdThatIsNotANumberReadsNothing)
{
    // The ids cover a number followed by more text, a quote, a second statement and a null string.
    for (const QString &sId : {QStringLiteral("93995 or 1=1"), QStringLiteral("93995' or '1'='1"),
                               QStringLiteral("93995; DELETE FROM tovi_core_contatos_ctrl"), QString()}) {
        const TReadScope scope = Scope(sId);
        const TServicesRead reads = Read(scope);
        for (const TChannelRead &read : reads) {
            // A refused id gives -1 in each channel, not an empty result with code 0.
            EXPECT_EQ(read.nCode, -1) << sId.toStdString();
            EXPECT_TRUE(read.vRows.isEmpty());
        }
        // The conversion must still finish on refused reads, or the loop in Stored would not end.
        EXPECT_EQ(Stored(scope, reads, CHANNEL_CALL).nTotal, 0);
    }
    // All five call rows of the fixture are still there, so the DELETE inside the third id did not
    // run.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_ctrl WHERE id BETWEEN 939501 AND 939505")),
              QStringLiteral("5"));
}

} // namespace
