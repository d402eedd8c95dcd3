/*
 * Reads integration groups and webhooks from the test database and compares the records they fill.
 * The moment passed to the read picks the target record, except that both classification moments
 * share one map keyed by a link id. Low ids are demo rows already in the database, while other
 * rows are inserted under ids of the test's own together with the statement that removes them. The
 * reads answer 0 when done, -3 when no active row is found and -99 when a value cannot be
 * converted. After each test the whole log is searched for the known secrets.
 */
#include "ConfigFixture.h"

#include "config/lists/HelperSQLIntegrations.h"
#include "core/records/ConfigListsIntegrations.h"

namespace {

// The last entry is only a prefix. OwnGroup appends the integration's id to it, so one entry
// covers the password of each inserted integration.
const QStringList vIntegrationSecrets{QStringLiteral("Integ#Senha-demo"), QStringLiteral("tok-demo-4f1c9a77"),
                                      QStringLiteral("own-secret-")};

class IntegrationListsTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        // The records outlive a single test, and some tests expect an untouched record to be
        // empty, so all seven are reset here.
        for (TIntegradorConf *pRecord : {&MyIntegradorPhoneStartConf, &MyIntegradorPhoneEndConf,
                                         &MyIntegradorPhoneManualConf, &MyIntegradorChatStartConf,
                                         &MyIntegradorChatEndConf, &MyIntegradorChatManualConf,
                                         &MyIntegradorOfflineMessageManualConf})
            *pRecord = {};
        // Reads add entries to this map by link id, so leftovers would upset the tests that check
        // its size or expect it empty.
        MyIntegradorClassificationConf.clear();
        MyWebhookConf = {};
    }

    void TearDown() override
    {
        // Passwords and tokens print as "protected": the record keeps them, no log line does.
        for (const QString &sLine : LogLines())
            for (const QString &sSecret : vIntegrationSecrets)
                EXPECT_FALSE(sLine.contains(sSecret)) << sLine.left(400).toStdString();
        // Comes after the scan, so the log is read before the base class takes its part down.
        ConfigFixture::TearDown();
    }

    // A group of the test's own (id Id(n)) holding integrations of the given kinds
    // (ids Id(n + 1) onwards), linked in reverse priority. Activity flags: group, links, integrations.
    void OwnGroup(int n, const QStringList &vKinds, const char *sGroupActive = "Y", const char *sLinkActive = "Y",
                  const char *sIntegrationActive = "Y")
    {
        QStringList vIntegrations;
        QStringList vLinks;
        for (int i = 0; i < vKinds.size(); ++i) {
            // The multi-argument form fills all places in one pass and repeats %1 in the id, the
            // password, the address and the description. The parameter value "v0", "v1" and so on
            // tells later which integration a row came from.
            vIntegrations.append(QStringLiteral("(%1, '%2', '%3', 'own-secret-%1', 'http://own/%1', '%4', 'own %1')")
                                     .arg(IdText(n + 1 + i), QLatin1String(sIntegrationActive), vKinds[i],
                                          QStringLiteral("v%1").arg(i)));
            // The priority falls as i grows: of two kinds the first gets 2 and the second gets 1,
            // so the second is read first. A link carries the same id as its integration, which
            // lets one id range clean both tables.
            vLinks.append(QStringLiteral("(%1, '%2', %3, %4, %5)")
                              .arg(IdText(n + 1 + i), QLatin1String(sLinkActive))
                              .arg(vKinds.size() - i)
                              .arg(Id(n))
                              .arg(Id(n + 1 + i)));
        }
        // Spans the group's id and those of its integrations. With n = 0 and two kinds that is
        // Id(0) to Id(2), so callers must leave enough room between the n of two groups.
        const QString sIds = QStringLiteral("BETWEEN %1 AND %2").arg(Id(n)).arg(Id(n + vKinds.size()));
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_grupo_integrador_conf (id, active, descricao) "
                                       "VALUES (%1, '%2', 'own')")
                            .arg(IdText(n), QLatin1String(sGroupActive)),
                        QStringLiteral("DELETE FROM tovi_kytagent_grupo_integrador_conf WHERE id = %1").arg(Id(n)));
        // Without integrations the two statements below would end in an empty VALUES list, which
        // is not valid SQL.
        if (vKinds.isEmpty())
            return;
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_integrador_conf (id, active, integrador_tipo, "
                                       "integrador_senha, integrador_dest, param3_val, descricao) VALUES ") +
                            vIntegrations.join(QStringLiteral(", ")),
                        QStringLiteral("DELETE FROM tovi_kytagent_integrador_conf WHERE id ") + sIds);
        // Links go in last because they name ids from both other tables.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_grupo_integrador_has_integrador (id, active, prioridade, "
                                       "tovi_kytagent_grupo_integrador_conf_id, tovi_kytagent_integrador_conf_id) VALUES ") +
                            vLinks.join(QStringLiteral(", ")),
                        QStringLiteral("DELETE FROM tovi_kytagent_grupo_integrador_has_integrador WHERE id ") + sIds);
    }
};

// One expected read: the moment and group to ask for, the record that must be filled, and the rows
// it must hold.
struct DemoMoment {
    TIntegratorWhen_OPT tWhen;
    int nGroup;
    TIntegradorConf *pRecord;
    QStringList vKinds; // column 1 of each row, in priority order
    // Runs parallel to vKinds, since the test indexes both with the same row number.
    QStringList vDestinations;
};

// Every moment of the demo team fills its own record, kinds counted from 0.
TEST_F(IntegrationListsTest, EachMomentFillsItsOwnRecordInPriorityOrder)
{
    // Group 1 is the only one with two integrations, so it alone shows the order. Its
    // ${SERVIDOR_HTTP} stays as written: the read does not replace placeholders.
    const QList<DemoMoment> vMoments{
        {INTEGRATOR_PHONE_START, 1, &MyIntegradorPhoneStartConf, {"3", "0"},
         {"http://${SERVIDOR_HTTP}/crm/chamada", "/tmp/kytagent-demo/integracao"}},
        {INTEGRATOR_PHONE_END, 2, &MyIntegradorPhoneEndConf, {"3"}, {"http://127.0.0.1:51380/fim"}},
        {INTEGRATOR_PHONE_MANUAL, 3, &MyIntegradorPhoneManualConf, {"2"}, {"http://127.0.0.1:51380/ficha?tel="}},
        {INTEGRATOR_CHAT_START, 4, &MyIntegradorChatStartConf, {"1"}, {"/bin/true"}},
        {INTEGRATOR_CHAT_END, 5, &MyIntegradorChatEndConf, {"3"}, {"http://127.0.0.1:51380/chat/fim"}},
        {INTEGRATOR_CHAT_MANUAL, 6, &MyIntegradorChatManualConf, {"6"}, {"http://127.0.0.1:51380/painel"}},
        {INTEGRATOR_OFFLINEMESSAGE_MANUAL, 7, &MyIntegradorOfflineMessageManualConf, {"5"},
         {"http://127.0.0.1:51380/helpdesk/tickets"}},
    };
    for (const DemoMoment &moment : vMoments) {
        SCOPED_TRACE(moment.nGroup);
        ASSERT_EQ(THelperSQL::GetIntegradorConf(moment.tWhen, moment.nGroup), 0);
        const TIntegradorConf &record = *moment.pRecord;
        // The count and both tables must agree before the loop indexes them. These are ASSERTs
        // because a short table would make the accesses below run past its end.
        ASSERT_EQ(record.nTotalIntegrador, moment.vKinds.size());
        ASSERT_EQ(record.vIntegrador.size(), moment.vKinds.size());
        ASSERT_EQ(record.vIntegradorParams.size(), moment.vKinds.size());
        for (qsizetype nRow = 0; nRow < moment.vKinds.size(); ++nRow) {
            // An integration has 10 cells and its parameters have 40, in two tables that share the
            // row number.
            ASSERT_EQ(record.vIntegrador[nRow].size(), 10);
            ASSERT_EQ(record.vIntegradorParams[nRow].size(), 40);
            EXPECT_EQ(record.vIntegrador[nRow][0], QStringLiteral("Y"));
            EXPECT_EQ(record.vIntegrador[nRow][1], moment.vKinds[nRow]);
            EXPECT_EQ(record.vIntegrador[nRow][2], moment.vDestinations[nRow]);
        }
    }
    // Each read filled only its own record.
    EXPECT_TRUE(MyIntegradorClassificationConf.isEmpty());

    // The CRM request of the first group: credentials kept unchanged, parameters by group.
    const TIntegradorConf &start = MyIntegradorPhoneStartConf;
    EXPECT_EQ(start.vIntegrador[0], (QStringList{"Y", "3", "http://${SERVIDOR_HTTP}/crm/chamada", "U", "integracao",
                                                 "Integ#Senha-demo", "", "", "", "&"}));
    // The 40 cells are four blocks of ten, one cell per parameter in each block. Parameter 0 is
    // thus spread over cells 0, 10, 20 and 30, with the value in the second block and the name in
    // the fourth.
    const QStringList &vParams = start.vIntegradorParams[0];
    EXPECT_EQ((QStringList{vParams[0], vParams[10], vParams[20], vParams[30]}),
              (QStringList{"Y", "CALL_TELEFONE", "Y", "telefone"}));
    // The last parameter, at 9, 19, 29 and 39, shows that the blocks do not shift by one.
    EXPECT_EQ((QStringList{vParams[9], vParams[19], vParams[29], vParams[39]}), (QStringList{"Y", "CALL_FILA_CODIGO", "Y", "fila"}));
    // A parameter that is not set leaves its four cells empty and does not move the ones after it.
    EXPECT_EQ((QStringList{vParams[2], vParams[12], vParams[22], vParams[32]}), (QStringList{"", "", "", ""}));
    EXPECT_EQ(MyIntegradorPhoneEndConf.vIntegrador[0][6], QStringLiteral("tok-demo-4f1c9a77"));
}

TEST_F(IntegrationListsTest, DumpsOneLinePerIntegrationThenTheParametersWithSecretsProtected)
{
    ASSERT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_PHONE_START, 1), 0);
    const QStringList vDumps = LogLinesWith(QStringLiteral("Containers and Values Received("));
    // Group 1 has two integrations, which gives two lines, and one further line holds the
    // parameters.
    ASSERT_EQ(vDumps.size(), 3);
    // The text "[nInd, 1]" is printed literally and does not tell the row. Only the order of the
    // lines does: kind 3 comes first, kind 0 second.
    EXPECT_TRUE(vDumps[0].contains(QStringLiteral("\r\nMyIntegradorPhoneStartConf.vIntegrador[nInd, 1]tipo::3\r\n")));
    EXPECT_TRUE(vDumps[0].contains(
        QStringLiteral("MyIntegradorPhoneStartConf.vIntegrador[nInd, 5]integrador_senha::protected\r\n")));
    EXPECT_TRUE(vDumps[1].contains(QStringLiteral("MyIntegradorPhoneStartConf.vIntegrador[nInd, 1]tipo::0\r\n")));
    EXPECT_TRUE(vDumps[2].contains(
        QStringLiteral("MyIntegradorPhoneStartConf.vIntegradorParams[nInd, 30]param_X_nome_txt::telefone\r\n")));
    EXPECT_TRUE(vDumps[2].contains(
        QStringLiteral("MyIntegradorPhoneStartConf.vIntegradorParams[nInd, 11]paramX_val::CALL_PROTOCOLO\r\n")));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nIntegradorCod::1)")).isEmpty());

    // The first integration of group 1 has no token, so a filled one needs group 2.
    ASSERT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_PHONE_END, 2), 0);
    EXPECT_FALSE(
        LogLinesWith(QStringLiteral("MyIntegradorPhoneEndConf.vIntegrador[nInd, 6]integrador_token::protected")).isEmpty());
}

// The three flags are handed to OwnGroup in the order group, link, integration.
struct EmptyGroup {
    const char *sName;
    QStringList vKinds;
    const char *sGroup;
    const char *sLink;
    const char *sIntegration;
};

// A group without an active integration, link and group leaves one cell holding "False".
TEST_F(IntegrationListsTest, GroupWithoutAnActiveIntegrationHoldsFalseAndNoRows)
{
    // Each case lacks just one thing, so a join that forgets one of the active flags fails under
    // that case's name.
    const QList<EmptyGroup> vCases{{"no integration", {}, "Y", "Y", "Y"},
                                   {"inactive group", {"1"}, "N", "Y", "Y"},
                                   {"inactive link", {"1"}, "Y", "N", "Y"},
                                   {"inactive integration", {"1"}, "Y", "Y", "N"}};
    int n = 0;
    for (const EmptyGroup &c : vCases) {
        SCOPED_TRACE(c.sName);
        OwnGroup(n, c.vKinds, c.sGroup, c.sLink, c.sIntegration);
        // Stale content from a supposed earlier read. The read has to replace it, count included,
        // even though it finds nothing.
        MyIntegradorChatEndConf = {3, {{"old"}}, {{"old"}}};
        EXPECT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CHAT_END, Id(n)), -3);
        EXPECT_EQ(MyIntegradorChatEndConf.nTotalIntegrador, 0);
        EXPECT_EQ(MyIntegradorChatEndConf.vIntegrador, (TBidimensionalStringArray{{QStringLiteral("False")}}));
        // Only the first table says "False"; the parameters get a single empty cell.
        EXPECT_EQ(MyIntegradorChatEndConf.vIntegradorParams, (TBidimensionalStringArray{{QString()}}));
        // Ten ids further on, so the groups of the four cases do not collide.
        n += 10;
    }
}

TEST_F(IntegrationListsTest, KindIsTheStoredKindMinusOneAndANonNumberEndsTheRead)
{
    // Stored kinds 8 and 1 must come back as 7 and 0.
    OwnGroup(0, {"8", "1"});
    ASSERT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CHAT_START, Id(0)), 0);
    ASSERT_EQ(MyIntegradorChatStartConf.nTotalIntegrador, 2);
    // Linked in reverse priority: the last integration comes first.
    EXPECT_EQ(MyIntegradorChatStartConf.vIntegrador[0][1], QStringLiteral("0"));
    EXPECT_EQ(MyIntegradorChatStartConf.vIntegrador[1][1], QStringLiteral("7"));
    // Row 1 is the integration inserted first, hence "v0". Its param3_val sits in the value block
    // at 10 + 3.
    EXPECT_EQ(MyIntegradorChatStartConf.vIntegradorParams[1][13], QStringLiteral("v0"));

    // Reverse priority puts "x" ahead of the valid 4, so the conversion fails on the first row.
    OwnGroup(10, {"4", "x"});
    EXPECT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CHAT_START, Id(10)), -99);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("'x' is not a valid integer value during Get Values and Set to the "
                                             "Containers.")).isEmpty());
    // The other reads of the moment before it are not half overwritten.
    EXPECT_EQ(MyIntegradorChatStartConf.vIntegrador[1][1], QStringLiteral("7"));
}

// Classification groups are kept under the classification's link id, however large.
TEST_F(IntegrationListsTest, ClassificationGroupsAreKeptByTheirLinkId)
{
    OwnGroup(0, {"4"});
    // A link id far above the number of entries: the map must take it as a key and not as a
    // position.
    const int nLinkId = Id(50);
    ASSERT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CLASSIFICATION_PHONE, 8, nLinkId), 0);
    // The chat moment writes to the same map as the phone moment, so link ids must differ between
    // the two.
    ASSERT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CLASSIFICATION_CHAT, Id(0), 1), 0);
    // No such group exists, yet an entry for link 2 is still stored, which is why the size below
    // is 3.
    EXPECT_EQ(THelperSQL::GetIntegradorConf(INTEGRATOR_CLASSIFICATION_PHONE, Id(99), 2), -3);

    ASSERT_EQ(MyIntegradorClassificationConf.size(), 3);
    // value() answers an empty record for a missing key without adding it, unlike the index
    // operator, so these checks do not change the map.
    EXPECT_EQ(MyIntegradorClassificationConf.value(nLinkId).vIntegrador,
              (TBidimensionalStringArray{{"Y", "3", "http://127.0.0.1:51380/vendas", "", "", "", "", "", "", "&"}}));
    EXPECT_EQ(MyIntegradorClassificationConf.value(1).vIntegrador.value(0).value(2), QStringLiteral("http://own/") + IdText(1));
    EXPECT_EQ(MyIntegradorClassificationConf.value(2).vIntegrador, (TBidimensionalStringArray{{QStringLiteral("False")}}));
    // A classification without an integration has an empty group.
    EXPECT_EQ(MyIntegradorClassificationConf.value(3).nTotalIntegrador, 0);
    EXPECT_TRUE(MyIntegradorClassificationConf.value(3).vIntegrador.isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyIntegradorClassificationConf[nGenericPos].vIntegrador[nInd, 0]active::Y"))
                     .isEmpty());
}

TEST_F(IntegrationListsTest, MomentOutsideTheNineFillsNothing)
{
    // An unknown moment answers 0 like a good read, so the return code alone does not prove that a
    // record was filled.
    EXPECT_EQ(THelperSQL::GetIntegradorConf(static_cast<TIntegratorWhen_OPT>(42), 1), 0);
    EXPECT_TRUE(MyIntegradorClassificationConf.isEmpty());
    EXPECT_EQ(MyIntegradorPhoneStartConf.nTotalIntegrador, 0);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("GetIntegradorConf")).isEmpty());
}

TEST_F(IntegrationListsTest, WebhookIsReadOnlyWhileActive)
{
    ASSERT_EQ(THelperSQL::GetWebhookConf(1), 0);
    EXPECT_EQ(MyWebhookConf.vWebhook,
              (std::array<QString, 3>{"Y", "Estado SIP", "http://127.0.0.1:51380/webhook/sipstate"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyWebhookConf.vWebhook[2]webhook::http://127.0.0.1:51380/webhook/sipstate"))
                     .isEmpty());

    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_webhook_conf (id, active, descricao, webhook) "
                                   "VALUES (%1, 'N', 'Desligado', 'http://off')")
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_kytagent_webhook_conf WHERE id = %1").arg(Id(0)));
    // Only the first cell changes to "False". The description and address of the earlier read
    // remain, so a caller must look at the first cell before using the others. The check depends
    // on webhook 1 having been read before.
    EXPECT_EQ(THelperSQL::GetWebhookConf(Id(0)), -3);
    EXPECT_EQ(MyWebhookConf.vWebhook,
              (std::array<QString, 3>{"False", "Estado SIP", "http://127.0.0.1:51380/webhook/sipstate"}));
    // Checks the statement text itself: the id filter is appended at its very end.
    EXPECT_TRUE(THelperSQL::SetSQLWebhookConf(7).endsWith(QStringLiteral(" and id = 7")));
}

} // namespace
