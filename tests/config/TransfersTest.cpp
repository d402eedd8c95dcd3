#include "TelephonyChatListsFixture.h"

#include "config/lists/HelperSQLTransfers.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"

#include <functional>

namespace {

using TransfersTest = TelephonyChatListsFixture;

// A list of the team's targets: how to read it, where it lands, what the demo team gets.
struct TeamTargetCase {
    const char *sName;
    std::function<int(int)> read;
    TXferConf *pList;
    TBidimensionalStringArray vDemoTeam;
    QString sDumpEntry; // an entry of the demo team's dump
    QString sLinkTable; // the team's links to this kind of target, by the target's column
    QString sLinkColumn;
    QString sTargetTable; // where the targets' descriptions are stored
};

class TeamTargetTest : public TelephonyChatListsFixture, public ::testing::WithParamInterface<TeamTargetCase>
{};

TEST_P(TeamTargetTest, ActiveTargetsOfActiveLinksComeByDescriptionColumnFirst)
{
    const TeamTargetCase &c = GetParam();
    ASSERT_EQ(c.read(1), 0);
    EXPECT_EQ(c.pList->vXfer, c.vDemoTeam);
    EXPECT_EQ(c.pList->nTotalXfer, c.vDemoTeam[0].size());
    EXPECT_FALSE(LogLinesWith(c.sDumpEntry).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nEquipeCod::1)")).isEmpty());

    // A team whose only link is switched off has no targets: the columns stay, without rows.
    AddRows(c.sLinkTable,
            QStringLiteral("(id, active, tovi_work_equipe_conf_id, %1) VALUES ({0}, 'N', {0}, 1)").arg(c.sLinkColumn));
    EXPECT_EQ(c.read(Id(0)), -3);
    EXPECT_EQ(c.pList->nTotalXfer, 0);
    EXPECT_EQ(c.pList->vXfer, TBidimensionalStringArray(c.vDemoTeam.size()));
}

// The platform stores a description's special characters as entities; the
// list holds it as the transfer boxes show and match it.
TEST_P(TeamTargetTest, DescriptionsAreHeldAsTheAgentReadsThem)
{
    const TeamTargetCase &c = GetParam();
    const QString sCode = c.vDemoTeam[0][0];
    const QString sWhere = QStringLiteral(" WHERE id = ") + sCode;
    ExecWithCleanup(QStringLiteral("UPDATE ") + c.sTargetTable + QStringLiteral(" SET descricao = 'Alvo &#45; D&#39;Ajuda'") + sWhere,
                    QStringLiteral("UPDATE ") + c.sTargetTable + QStringLiteral(" SET descricao = '") + c.vDemoTeam[1][0] +
                        QLatin1Char('\'') + sWhere);
    ASSERT_EQ(c.read(1), 0);
    const qsizetype nRow = c.pList->vXfer.value(0).indexOf(sCode);
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(c.pList->vXfer[1][nRow], QStringLiteral("Alvo - D'Ajuda"));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TeamTargetTest,
    ::testing::Values(
        TeamTargetCase{"Ivr", THelperSQL::GetXferUraConf, &MyXferChamadasUraConf,
                       {{"2", "1"}, {"URA Noturna", "URA Principal"}},
                       QStringLiteral("MyXferChamadasUraConf.vXfer[1, 0]UraDesc::URA Noturna\r\n"),
                       QStringLiteral("tovi_work_equipe_has_ura"), QStringLiteral("tovi_pabx_serv_ura_conf_id"),
                       QStringLiteral("tovi_pabx_serv_ura_conf")},
        TeamTargetCase{"Survey", THelperSQL::GetXferPesquisaPosAtendimentoConf, &MyXferChamadasPPAConf,
                       {{"1"}, {"Pesquisa NPS"}},
                       QStringLiteral("MyXferChamadasPPAConf.vXfer[1, 0]PesquisaDesc::Pesquisa NPS\r\n"),
                       QStringLiteral("tovi_work_equipe_has_pesquisa"), QStringLiteral("tovi_call_pesquisa_satisfacao_call_conf_id"),
                       QStringLiteral("tovi_call_pesquisa_satisfacao_call_conf")},
        // Cobrança serves transfer only, Jurídico consultation only, Financeiro both.
        TeamTargetCase{"VirtualExtension", THelperSQL::GetXferVirtualExtenConf, &MyXferChamadasVirtualExtenConf,
                       {{"3", "1"}, {"Ramal Cobrança", "Ramal Financeiro"}, {"3003", "3001"}},
                       QStringLiteral("MyXferChamadasVirtualExtenConf.vXfer[2, 1]VirtualTipo::3001\r\n"),
                       QStringLiteral("tovi_work_equipe_has_virtual"), QStringLiteral("tovi_pabx_serv_ramal_conferencia_numeros_conf_id"),
                       QStringLiteral("tovi_pabx_serv_ramal_conferencia_numeros_conf")},
        TeamTargetCase{"Consultation", THelperSQL::GetXferConsultationConf, &MyXferChamadasConsultationConf,
                       {{"1", "2"}, {"Ramal Financeiro", "Ramal Jurídico"}, {"3001", "3002"}},
                       QStringLiteral("MyXferChamadasConsultationConf.vXfer[1, 1]ConsultationDesc::Ramal Jurídico\r\n"),
                       QStringLiteral("tovi_work_equipe_has_consulta"), QStringLiteral("tovi_pabx_serv_ramal_conferencia_numeros_conf_id"),
                       QStringLiteral("tovi_pabx_serv_ramal_conferencia_numeros_conf")}),
    [](const auto &param) { return std::string(param.param.sName); });

const QStringList vBruno{"3", "Bruno Agente", "1", "Equipe Demo", "Y", "Y", "Y", "Y", "Y", "Y"};
const QStringList vNina{"4", "Nina Novata", "1", "Equipe Demo", "Y", "Y", "Y", "Y", "Y", "Y"};
const QStringList vSupervisora{"1", "Supervisora Demo", "1", "Equipe Demo", "Y", "Y", "Y", "Y", "Y", "Y"};
const QStringList vAna{"2", "Ana Agente", "1", "Equipe Demo", "Y", "Y", "Y", "Y", "Y", "Y"};
// Team 1 may transfer calls to team 310, not chats; contacts and tickets, not leads or sales.
const QStringList vCarla{"311", "Carla Suporte", "310", "Equipe Suporte", "Y", "N", "Y", "N", "N", "Y"};

// The rows of the list, less the login, password and working-day tests' own
// agents (codes 901 to 908 in devdb/41_login.sql, 940 to 949 in
// devdb/45_password.sql, 4901 in devdb/49_e2e.sql, 4974 in
// devdb/74_chat_demo.sql, 7501 in devdb/75_offline_messages.sql), who share
// the demo team
// but are no transfer targets these checks are about.
QList<QStringList> Rows(const TXferConf &list)
{
    QList<QStringList> vRows;
    for (qsizetype nRow = 0; nRow < list.nTotalXfer; ++nRow) {
        const QStringList vRow = RowOf(list.vXfer, nRow);
        const int nCode = vRow.value(0).toInt();
        if ((nCode < 901 || nCode > 908) && (nCode < 940 || nCode > 949) && nCode != 4901 && nCode != 4974 && nCode != 7501)
            vRows.append(vRow);
    }
    return vRows;
}

TEST_F(TransfersTest, AgentsOfTheLinkedTeamsLeaveOutTheAgentsOwnExtension)
{
    // agente1's extension is 2001: its own row (agent 2) is left out, by team then name.
    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QStringLiteral("2001")), 0);
    EXPECT_EQ(MyXferGenericExtenConf.vXfer.size(), 10);
    EXPECT_EQ(Rows(MyXferGenericExtenConf), (QList<QStringList>{vBruno, vNina, vSupervisora, vCarla}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nEquipeCod::1; sSipExten::2001)")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyXferGenericExtenConf.vXfer[9, 3]vcrm_tickets::Y\r\n")).isEmpty());

    // The agent's id is not an extension: nobody is left out by it.
    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QStringLiteral("2")), 0);
    EXPECT_EQ(Rows(MyXferGenericExtenConf), (QList<QStringList>{vAna, vBruno, vNina, vSupervisora, vCarla}));

    // Without an extension nobody is left out; the text stays valid.
    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QString()), 0);
    EXPECT_EQ(Rows(MyXferGenericExtenConf).size(), 5);
}

// The platform stores a name's hyphen and apostrophe as entities; the list
// holds the names as the transfer and forward boxes show and match them.
TEST_F(TransfersTest, ColleagueAndTeamNamesAreHeldAsTheAgentReadsThem)
{
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET descricao = 'Bruno&#45;Agente D&#39;Avila' WHERE id = 3"),
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET descricao = 'Bruno Agente' WHERE id = 3"));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET descricao = 'Equipe &#40;Demo&#41;' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_conf SET descricao = 'Equipe Demo' WHERE id = 1"));
    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QStringLiteral("2001")), 0);
    const int nBruno = static_cast<int>(MyXferGenericExtenConf.vXfer.value(0).indexOf(QStringLiteral("3")));
    ASSERT_GE(nBruno, 0);
    EXPECT_EQ(MyXferGenericExtenConf.vXfer[1][nBruno], QStringLiteral("Bruno-Agente D'Avila"));
    EXPECT_EQ(MyXferGenericExtenConf.vXfer[3][nBruno], QStringLiteral("Equipe (Demo)"));
}

// The conference room and the store are shown by name in the call's panels.
TEST_F(TransfersTest, ConferenceRoomAndStoreNamesAreHeldAsTheAgentReadsThem)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_meetme_conf SET descricao = 'Sala &#60;Vendas&#62; &#38; "
                                   "P&#243;s' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_pabx_serv_meetme_conf SET descricao = 'Sala Vendas' WHERE id = 1"));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_call_empresa_loja_conf SET descricao = 'Loja D&#39;Avila &#45; "
                                   "Centro' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_call_empresa_loja_conf SET descricao = 'Loja Centro' WHERE id = 1"));
    ASSERT_EQ(THelperSQL::GetConferenciaConf(1), 0);
    EXPECT_TRUE(MyConferenciaConf.vConferencia.contains(
        QStringList{QStringLiteral("1"), QStringLiteral("Sala <Vendas> & P&#243;s")}));
    ASSERT_EQ(THelperSQL::GetLojaConf(1), 0);
    EXPECT_EQ(MyLojaConf.vLoja.value(1).value(MyLojaConf.vLoja.value(0).indexOf(QStringLiteral("1"))),
              QStringLiteral("Loja D'Avila - Centro"));
}

TEST_F(TransfersTest, AgentComesOncePerDistinctLinkAndOnlyWhileActive)
{
    // A second link to team 310 with other flags; an agent of a team whose link is off; an inactive agent.
    AddRows(QStringLiteral("tovi_work_equipe_has_equipe"),
            QStringLiteral("(id, active, tovi_work_equipe_conf_id, equipe_conf_id, transferir, transferir_chat) "
                           "VALUES ({0}, 'Y', 1, 310, 'N', 'Y'), ({1}, 'N', 1, {2}, 'Y', 'Y')"));
    AddRows(QStringLiteral("tovi_work_colaborador_conf"),
            QStringLiteral("(id, active, login, descricao, tovi_work_equipe_conf_id) "
                           "VALUES ({3}, 'Y', 'cfg-{3}', 'Abel Sem Vinculo', {2}), ({4}, 'N', 'cfg-{4}', 'Aaron Inativo', 310)"));

    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QStringLiteral("2001")), 0);
    const QList<QStringList> vRows = Rows(MyXferGenericExtenConf);
    ASSERT_EQ(vRows.size(), 5);
    EXPECT_EQ(vRows.mid(0, 3), (QList<QStringList>{vBruno, vNina, vSupervisora}));
    QStringList vCarlaChat = vCarla;
    vCarlaChat[4] = QStringLiteral("N");
    vCarlaChat[5] = QStringLiteral("Y");
    vCarlaChat[6] = QStringLiteral("N");
    vCarlaChat[9] = QStringLiteral("N");
    EXPECT_TRUE(vRows.contains(vCarla));
    EXPECT_TRUE(vRows.contains(vCarlaChat));
}

// Forms an attacker would put where the extension goes; each stays a literal.
class HostileExtensionTest : public TelephonyChatListsFixture, public ::testing::WithParamInterface<const char *>
{};

TEST_P(HostileExtensionTest, ExtensionIsOnlyEverComparedAsText)
{
    ASSERT_EQ(THelperSQL::GetXferExtenConf(1, QString::fromUtf8(GetParam())), 0);
    EXPECT_EQ(Rows(MyXferGenericExtenConf), (QList<QStringList>{vAna, vBruno, vNina, vSupervisora, vCarla}));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_work_equipe_has_equipe WHERE id IN (310, 311)")),
              QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Forms, HostileExtensionTest,
                         ::testing::Values("0) or (1=1", "2001' or '1'='1", "2001') or ('1'='1",
                                           "2001\\' or 1=1 -- ", "'; DROP TABLE tovi_work_equipe_has_equipe; -- ",
                                           "2001\" or \"1\"=\"1", "2001\n) or 1=1 #", "2001' union select 1 -- "));

TEST_F(TransfersTest, ConferenceRoomsAreRowFirstAndEmptyWithoutRows)
{
    ASSERT_EQ(THelperSQL::GetConferenciaConf(1), 0);
    EXPECT_EQ(MyConferenciaConf.nTotalConferencia, 2);
    EXPECT_EQ(MyConferenciaConf.vConferencia,
              (TBidimensionalStringArray{{"2", "Sala Diretoria"}, {"1", "Sala Vendas"}}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyConferenciaConf.vConferencia[1, 0]ConferenciaId::1\r\n")).isEmpty());

    EXPECT_EQ(THelperSQL::GetConferenciaConf(Id(0)), -3);
    EXPECT_EQ(MyConferenciaConf.nTotalConferencia, 0);
    EXPECT_TRUE(MyConferenciaConf.vConferencia.isEmpty());
}

TEST_F(TransfersTest, StoresOfTheCompanyComeWhateverTheirState)
{
    AddRows(QStringLiteral("tovi_call_empresa_loja_conf"),
            QStringLiteral("(id, active, descricao, tovi_call_empresa_conf_id) VALUES ({0}, 'Y', 'Loja de Outra Empresa', {1})"));
    ASSERT_EQ(THelperSQL::GetLojaConf(1), 0);
    EXPECT_EQ(MyLojaConf.nTotalLoja, 3);
    ASSERT_EQ(MyLojaConf.vLoja.size(), 2);
    QStringList vNames = MyLojaConf.vLoja[1];
    vNames.sort();
    EXPECT_EQ(vNames, (QStringList{"Loja Centro", "Loja Fechada", "Loja Shopping"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nEmpresaCod::1)")).isEmpty());

    ASSERT_EQ(THelperSQL::GetLojaConf(Id(1)), 0);
    EXPECT_EQ(MyLojaConf.vLoja, (TBidimensionalStringArray{{IdText(0)}, {"Loja de Outra Empresa"}}));
}

TEST_F(TransfersTest, TransferQueuesReadNothingAndSucceedEvenWithoutADatabase)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyXferQueueConf = {1, {{"9"}}};
    EXPECT_EQ(THelperSQL::GetXferQueueConf(1), 0);
    EXPECT_EQ(MyXferQueueConf.nTotalXfer, 1);
    EXPECT_TRUE(THelperSQL::SetSQLXferQueueConf(1).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.GetXferQueueConf: After Get all Values and Set to the Containers."))
                     .isEmpty());
    // It does not even try to connect.
    const QStringList vLines = LogLinesWith(QStringLiteral("THelperSQL."));
    EXPECT_TRUE(vLines.filter(QStringLiteral("ERROR[000]")).isEmpty());
    EXPECT_TRUE(vLines.filter(QStringLiteral("WARNING[001]")).isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Connect")).isEmpty());
}

} // namespace
