/*
 * Checks the readers that load a company's queues and classifications into global records, each
 * made of a row count and a table indexed by column first, then row. The fixtures insert rows that
 * each break one condition of a statement, so an extra or missing row points at the condition
 * concerned. A reader returns 0 with rows and -3 without, and the tests compare the records, the
 * logged values and the statement text. One parameterised test puts the same full-then-empty check
 * to four readers, and the last tests cover quoting and the database type.
 */
#include "ConfigFixture.h"
#include "TableRow.h"

#include "config/lists/HelperSQLQueues.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

#include <QDate>

#include <functional>

namespace {

// Gives the ISO form, such as 2024-03-05, that a date column is read as. It uses the local clock
// while the statement uses the server's CURDATE(), so both must be on the same day.
QString DaysFromToday(int nDays)
{
    return QDate::currentDate().addDays(nDays).toString(Qt::ISODate);
}

class QueueClassificationListsTest : public ConfigFixture
{
protected:
    // The records are globals that outlive a test, so they are emptied here to keep one test's
    // rows from satisfying the next. The base SetUp must be called explicitly because this
    // override replaces it.
    void SetUp() override
    {
        ConfigFixture::SetUp();
        MyFilaPorUsuarioConf = {};
        MyFilaPorEquipeConf = {};
        MyClassificacaoConf = {};
        MyClassificacaoConfForHistory = {};
    }

    // Inserts the rows and derives their cleanup from the row text itself. Each row must therefore
    // start with an opening bracket followed directly by its unquoted id, id must be the first
    // column, and the list must not be empty.
    void Insert(const QString &sTable, const QString &sColumns, const QStringList &vRows)
    {
        QStringList vIds;
        // For "(501, 'Y', 'Beta')" the part before the first comma is "(501", and dropping one
        // character leaves 501 for the DELETE.
        for (const QString &sRow : vRows)
            vIds.append(sRow.section(QLatin1Char(','), 0, 0).mid(1));
        // The arguments are filled in by one call, so a percent sign inside a row's text is not
        // taken for a placeholder.
        ExecWithCleanup(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(sTable, sColumns, vRows.join(", ")),
                        QStringLiteral("DELETE FROM %1 WHERE id IN (%2)").arg(sTable, vIds.join(", ")));
    }

    // Company Id(0): queues Beta (Id 10, with an indicator) and Alfa (Id 11), an inactive
    // queue (Id 12), a queue of another company (Id 13) and Gama (Id 14).
    void OwnQueues()
    {
        // The three times come back as seconds: 15, 60 and 3600 + 1 = 3601. The last one has both
        // hours and seconds, so a conversion that lost either part would show.
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_kpi_conf"),
               QStringLiteral("id, descricao, alerta_esp_t1, alerta_esp_t2, alerta_esp_t3"),
               {QStringLiteral("(%1, 'KPI própria', '00:00:15', '00:01:00', '01:00:01')").arg(Id(20))});
        // The fifth placeholder stands without quotes so that it can take either an indicator id
        // or the word NULL.
        const QString sQueue = QStringLiteral("(%1, '%2', '%3', %4, %5, 'Y', 'N', 'Y', 'Y', 45, 'Sem resposta', "
                                              "'Olá?', 'Encerrando', 'Y', 'Bem-vindo', 'Tchau', 'N', NULL, 'Y', '---')");
        // Beta has the lower id and is inserted before Alfa, so a list that starts with Alfa can
        // only be ordered by description.
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_ctr"),
               QStringLiteral("id, active, descricao, tovi_call_empresa_conf_id, call_kpi_cod, call_active, chat_active, "
                              "mail_active, chat_desconexao_automatica_act, chat_desconexao_automatica_tmp, "
                              "chat_desconexao_automatica_msg, chat_desconexao_automatica_pri_msg, "
                              "chat_desconexao_automatica_seg_msg, chat_mensagem_saudacao_act, chat_mensagem_saudacao_msg, "
                              "chat_mensagem_desconexao_msg, chat_pesquisa_act, chat_pesquisa_cod, "
                              "mail_mensagem_divisor_act, mail_mensagem_divisor_txt"),
               {sQueue.arg(IdText(10), "Y", "Beta", IdText(0), IdText(20)),
                sQueue.arg(IdText(11), "Y", "Alfa", IdText(0), "NULL"),
                sQueue.arg(IdText(12), "N", "Inativa", IdText(0), "NULL"),
                sQueue.arg(IdText(13), "Y", "Outra empresa", IdText(99), "NULL"),
                sQueue.arg(IdText(14), "Y", "Gama", IdText(0), "NULL")});
    }
};

TEST_F(QueueClassificationListsTest, AgentQueuesAreActiveMembershipsInActiveQueuesOfTheCompanyByDescription)
{
    OwnQueues();
    const QString sMember = QStringLiteral("(%1, '%2', %3, %4, 'Y', 'N', 'Y', 'N', 'N', 'Y', %5, '%6')");
    const QString sAgent = IdText(1);
    // Only the first two memberships qualify. The others fail on one point each: inactive queue,
    // queue of another company, inactive membership, and another agent's membership. The last two
    // both lead to Gama, which has no valid link to this agent, so Gama in the result would reveal
    // either mistake.
    Insert(QStringLiteral("tovi_work_colaborador_has_fila"),
           QStringLiteral("id, active, tovi_work_colaborador_conf_id, tovi_pabx_serv_fila_universal_ctr_id, "
                          "fone_atendimento_act, fone_transferencia_act, chat_atendimento_act, chat_transferencia_act, "
                          "mail_atendimento_act, mail_transferencia_act, penalty, is_default"),
           {sMember.arg(IdText(30), "Y", sAgent, IdText(10), "3", "Y"), sMember.arg(IdText(31), "Y", sAgent, IdText(11), "1", "N"),
            sMember.arg(IdText(32), "Y", sAgent, IdText(12), "1", "N"), sMember.arg(IdText(33), "Y", sAgent, IdText(13), "1", "N"),
            sMember.arg(IdText(34), "N", sAgent, IdText(14), "1", "N"),
            sMember.arg(IdText(35), "Y", IdText(2), IdText(14), "1", "N")});

    // Team 77 belongs to no inserted row. It is not among the parameters logged for the statement,
    // so it cannot filter anything and only comes back in column 8.
    ASSERT_EQ(THelperSQL::GetFilasPorUsuarioConf(sAgent, 77, Id(0)), 0);
    EXPECT_EQ(MyFilaPorUsuarioConf.nTotalFilaUsuario, 2);
    // The outer size is the number of columns, not of rows; RowOf gathers one cell from each
    // column to rebuild a row.
    ASSERT_EQ(MyFilaPorUsuarioConf.vFilaUsuarioConf.size(), 30);
    // Column 8 is the caller's team, not the membership's agent; no indicator gives empty alerts.
    EXPECT_EQ(RowOf(MyFilaPorUsuarioConf.vFilaUsuarioConf, 0),
              (QStringList{IdText(11), "Alfa", "Y", "N", "Y", "N", "N", "Y", "77", "Y", "N", "Y", "", "", "", "", "1", "N",
                           "Y", "45", "Sem resposta", "Olá?", "Encerrando", "Y", "Bem-vindo", "Tchau", "N", "", "Y", "---"}));
    // Beta carries the indicator, so columns 12 to 15 hold its name and the three times in
    // seconds, followed by this membership's own penalty and default flag.
    EXPECT_EQ(RowOf(MyFilaPorUsuarioConf.vFilaUsuarioConf, 1).mid(0, 18),
              (QStringList{IdText(10), "Beta", "Y", "N", "Y", "N", "N", "Y", "77", "Y", "N", "Y", "KPI própria", "15", "60",
                           "3601", "3", "Y"}));
    // The log gives the column before the row, as the table does: [13, 1] is the first alert time
    // of the second queue, Beta.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyFilaPorUsuarioConf.vFilaUsuarioConf[13, 1]KPIt1::15\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(sAgenteCod::%1; nEmpresaCod::%2)").arg(sAgent, IdText(0)))
                     .isEmpty());
}

TEST_F(QueueClassificationListsTest, TeamQueuesComeOncePerActiveTeamLink)
{
    OwnQueues();
    const QString sLink = QStringLiteral("(%1, '%2', %3, %4, 'Y', 'Y', 'N', 'N', 'Y', 'N', 2, 'N')");
    // Beta is linked to teams 5 and 6 and must appear once for each. The remaining links drop out
    // because the link is inactive, the queue is inactive, or the queue belongs to another
    // company.
    Insert(QStringLiteral("tovi_work_equipe_has_fila"),
           QStringLiteral("id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_fila_universal_ctr_id, "
                          "fone_atendimento_act, fone_transferencia_act, chat_atendimento_act, chat_transferencia_act, "
                          "mail_atendimento_act, mail_transferencia_act, penalty, is_default"),
           {sLink.arg(IdText(40), "Y", "5", IdText(10)), sLink.arg(IdText(41), "Y", "6", IdText(10)),
            sLink.arg(IdText(42), "N", "5", IdText(11)), sLink.arg(IdText(43), "Y", "5", IdText(12)),
            sLink.arg(IdText(44), "Y", "5", IdText(13))});

    ASSERT_EQ(THelperSQL::GetFilasPorEquipeConf(Id(0)), 0);
    EXPECT_EQ(MyFilaPorEquipeConf.nTotalFilaEquipe, 2);
    const TBidimensionalStringArray &vTable = MyFilaPorEquipeConf.vFilaEquipeConf;
    ASSERT_EQ(vTable.size(), 30);
    EXPECT_EQ(vTable[0], (QStringList{IdText(10), IdText(10)}));
    // Both rows are the same queue and tie on its description, so the team codes are sorted before
    // comparing instead of relying on the order of the tie.
    QStringList vTeams = vTable[8];
    vTeams.sort();
    EXPECT_EQ(vTeams, (QStringList{"5", "6"}));
    EXPECT_EQ(vTable[15], (QStringList{"3601", "3601"}));
}

class ClassificationListsTest : public QueueClassificationListsTest
{
protected:
    // Company Id(0): classification Id(50) on two queue links (Id 80, 81), with
    // subclassifications Id(60) (interval 0), Id(61) (interval NULL) and the
    // inactive Id(62); classification Id(51) without subclassifications; the
    // inactive Id(52) with Id(60); Id(53) of another company.
    void OwnClassifications()
    {
        // The ampersand is stored in its escaped form on purpose: the lists must return it
        // unchanged, while the look-up by code turns it into a plain "&".
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_conf"),
               QStringLiteral("id, active, descricao, tovi_call_empresa_conf_id, hint_act, hint_msg"),
               {QStringLiteral("(%1, 'Y', 'Venda &#38; Troca', %2, 'Y', 'Dica')").arg(IdText(50), IdText(0)),
                QStringLiteral("(%1, 'Y', 'Sem sub', %2, 'N', NULL)").arg(IdText(51), IdText(0)),
                QStringLiteral("(%1, 'N', 'Velha', %2, 'N', NULL)").arg(IdText(52), IdText(0)),
                QStringLiteral("(%1, 'Y', 'Alheia', %2, 'N', NULL)").arg(IdText(53), IdText(99))});
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_sub_conf"),
               QStringLiteral("id, active, descricao, hint_act, hint_msg"),
               {QStringLiteral("(%1, 'Y', 'Fechou', 'Y', 'Sub dica')").arg(IdText(60)),
                QStringLiteral("(%1, 'Y', 'Ligar depois', 'N', NULL)").arg(IdText(61)),
                QStringLiteral("(%1, 'N', 'Desistiu', 'N', NULL)").arg(IdText(62))});
        const QString sHas = QStringLiteral("(%1, 'Y', %2, %3, %4, 'Y', %5, 'Y', 'Mon')");
        // The intervals cover two edge cases: 0 must give today's date and NULL must give no date.
        // The links with interval 2 belong to classifications that the current list has to leave
        // out, so they never reach a date check.
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_has_sub"),
               QStringLiteral("id, active, tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                              "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id, intervalo, "
                              "painel_agente_integrador_act, tovi_kytagent_integrador_conf_id, sucesso, "
                              "calendario_horario_sab"),
               {sHas.arg(IdText(70), IdText(50), IdText(60), "0", "8"), sHas.arg(IdText(71), IdText(50), IdText(61), "NULL", "NULL"),
                sHas.arg(IdText(72), IdText(50), IdText(62), "1", "NULL"),
                sHas.arg(IdText(73), IdText(52), IdText(60), "2", "NULL"),
                sHas.arg(IdText(74), IdText(53), IdText(60), "2", "NULL")});
        const QString sOffer = QStringLiteral("(%1, '%2', %3, %4, 'Y', '%5', 'N')");
        // Link 81 is inserted before link 80, so rows that start with queue 1 follow the link's id
        // and not the order of insertion. Only disp_chat differs between the flags of these two
        // links, which lets a test tell whose flags a row carries.
        Insert(QStringLiteral("tovi_pabx_serv_fila_universal_has_classificacao"),
               QStringLiteral("id, active, tovi_pabx_serv_fila_universal_ctr_id, "
                              "tovi_pabx_serv_fila_universal_classificacao_conf_id, disp_telefone, disp_chat, disp_email"),
               {sOffer.arg(IdText(81), "Y", "2", IdText(50), "N"), sOffer.arg(IdText(80), "Y", "1", IdText(50), "Y"),
                sOffer.arg(IdText(82), "N", "1", IdText(52), "Y"), sOffer.arg(IdText(83), "Y", "1", IdText(51), "Y"),
                sOffer.arg(IdText(84), "Y", "1", IdText(53), "Y")});
    }
};

TEST_F(ClassificationListsTest, ClassificationsComePerQueueLinkWithActiveSubclassificationsOnly)
{
    OwnClassifications();
    ASSERT_EQ(THelperSQL::GetClassificacaoConf(Id(0)), 0);
    // Two active queue links times two active subclassifications make four rows. Id(51) is linked
    // to a queue but adds none, because it has no subclassification to join.
    EXPECT_EQ(MyClassificacaoConf.nTotalClassificacao, 4);
    const TBidimensionalStringArray &vTable = MyClassificacaoConf.vClassificacao;
    ASSERT_EQ(vTable.size(), 45);
    // Two groups, one per queue link in the order of the link's id; within a
    // classification the subclassifications come in no set order.
    EXPECT_EQ(vTable[0], (QStringList{"1", "1", "2", "2"}));
    // This is disp_chat, taken from the queue link: Y for link 80 and N for link 81, repeated on
    // each subclassification row of the group.
    EXPECT_EQ(vTable[6], (QStringList{"Y", "Y", "N", "N"}));
    for (qsizetype nGroup : {0, 2}) {
        QStringList vSubs{vTable[3][nGroup], vTable[3][nGroup + 1]};
        vSubs.sort();
        EXPECT_EQ(vSubs, (QStringList{IdText(60), IdText(61)}));
    }
    // Finds which row of the first group holds Id(60), and 1 - nFirst then gives the other one. If
    // Id(61) came first, nFirst would be 1 and the other row 0.
    const qsizetype nFirst = vTable[3][0] == IdText(60) ? 0 : 1;
    const QStringList vFirst = RowOf(vTable, nFirst);
    EXPECT_EQ(vFirst.mid(0, 10), (QStringList{"1", IdText(50), "Venda &#38; Troca", IdText(60), "Fechou", "Y", "Y", "N", "N",
                                              DaysFromToday(0)}));
    EXPECT_EQ(vFirst[21], QStringLiteral("Y"));
    EXPECT_EQ(vFirst.mid(26, 3), (QStringList{IdText(70), "Y", "8"}));
    // Of the last columns only the Saturday calendar was filled in, so the six before it must be
    // empty and 'Mon' must land in column 44; a column shifted by one would show here.
    EXPECT_EQ(vFirst.mid(34, 11), (QStringList{"Y", "Dica", "Y", "Sub dica", "", "", "", "", "", "", "Mon"}));
    // A NULL interval gives no date.
    EXPECT_EQ(vTable[9][1 - nFirst], QString());
    EXPECT_EQ(vTable[26][1 - nFirst], IdText(71));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyClassificacaoConf.vClassificacao[44, 3]ClassificacaoCalendarioSab::Mon\r\n"))
                     .isEmpty());
}

// The subclassification list of one classification came in the server's own
// order, which may change from one login to the next: it follows the order of
// the links to the classification, whatever the subclassifications' ids and
// the order the links were made in.
TEST_F(ClassificationListsTest, SubclassificationsFollowTheirLinksOrder)
{
    OwnClassifications();
    Insert(QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_sub_conf"),
           QStringLiteral("id, active, descricao, hint_act, hint_msg"),
           {QStringLiteral("(%1, 'Y', 'Cancelou', 'N', NULL)").arg(IdText(63)),
            QStringLiteral("(%1, 'Y', 'Aguardando', 'N', NULL)").arg(IdText(64))});
    const QString sHas = QStringLiteral("(%1, 'Y', %2, %3, 0, 'N', NULL, 'N', NULL)");
    // Link 76 is inserted before link 75, and link 75 points to the higher subclassification id.
    // Link order therefore gives Id(64) before Id(63), the reverse of both the insertion order and
    // the id order.
    Insert(QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_has_sub"),
           QStringLiteral("id, active, tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                          "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id, intervalo, "
                          "painel_agente_integrador_act, tovi_kytagent_integrador_conf_id, sucesso, "
                          "calendario_horario_sab"),
           {sHas.arg(IdText(76), IdText(50), IdText(63)), sHas.arg(IdText(75), IdText(50), IdText(64))});
    ASSERT_EQ(THelperSQL::GetClassificacaoConf(Id(0)), 0);
    const TBidimensionalStringArray &vTable = MyClassificacaoConf.vClassificacao;
    // Four active subclassifications on each of the two active queue links give eight rows.
    ASSERT_EQ(MyClassificacaoConf.nTotalClassificacao, 8);
    const QStringList vLinks{IdText(70), IdText(71), IdText(75), IdText(76)};
    const QStringList vSubs{IdText(60), IdText(61), IdText(64), IdText(63)};
    EXPECT_EQ(vTable[0], (QStringList{"1", "1", "1", "1", "2", "2", "2", "2"}));
    EXPECT_EQ(vTable[26], vLinks + vLinks);
    EXPECT_EQ(vTable[3], vSubs + vSubs);
    // Sorting by description would put Aguardando first, so this sequence also rules out
    // alphabetical order.
    EXPECT_EQ(vTable[4].mid(0, 4), (QStringList{"Fechou", "Ligar depois", "Aguardando", "Cancelou"}));
    // Row 1 is Id(61), the only one here with a NULL interval; its neighbours have interval 0 and
    // so carry a date. Ordering the rows must not move a date to another row.
    EXPECT_EQ(vTable[9][1], QString()) << "each row keeps its own columns";
}

TEST_F(ClassificationListsTest, DemoClassificationIntervalsCountFromToday)
{
    ASSERT_EQ(THelperSQL::GetClassificacaoConf(1), 0);
    const TBidimensionalStringArray &vTable = MyClassificacaoConf.vClassificacao;
    // Only rows of link 2 are checked, and their date must be three days from today. The loop
    // would pass without checking anything if that link were absent, which is why its presence is
    // asserted afterwards.
    for (qsizetype nRow = 0; nRow < MyClassificacaoConf.nTotalClassificacao; ++nRow) {
        if (vTable[26][nRow] == QStringLiteral("2")) {
            EXPECT_EQ(vTable[9][nRow], DaysFromToday(3));
        }
    }
    EXPECT_TRUE(vTable[26].contains(QStringLiteral("2")));
    EXPECT_FALSE(vTable[3].contains(QStringLiteral("3"))); // the inactive subclassification
}

TEST_F(ClassificationListsTest, HistoryKeepsInactiveClassificationsAndThoseWithoutSubclassifications)
{
    OwnClassifications();
    ASSERT_EQ(THelperSQL::GetClassificacaoConfForHistory(Id(0)), 0);
    const TBidimensionalStringArray &vTable = MyClassificacaoConfForHistory.vClassificacao;
    ASSERT_EQ(vTable.size(), 6);
    // Id(50) gives three rows, its inactive subclassification included, and Id(51) and Id(52) give
    // one each. The two queue links of Id(50) do not double its rows as they do in the current
    // list, and Id(53) stays out because of its company.
    ASSERT_EQ(MyClassificacaoConfForHistory.nTotalClassificacao, 5);
    QStringList vRows;
    // Each row becomes one string so that whole rows can be sorted and compared whatever their
    // order. A classification without subclassifications ends in three bars, one before each of
    // its empty fields.
    for (qsizetype nRow = 0; nRow < 5; ++nRow)
        vRows.append(RowOf(vTable, nRow).join(QLatin1Char('|')));
    vRows.sort();
    const QString sC50 = IdText(50);
    QStringList vExpected{QStringLiteral("Y|%1|Venda &#38; Troca|Y|%2|Fechou").arg(sC50, IdText(60)),
                          QStringLiteral("Y|%1|Venda &#38; Troca|Y|%2|Ligar depois").arg(sC50, IdText(61)),
                          QStringLiteral("Y|%1|Venda &#38; Troca|N|%2|Desistiu").arg(sC50, IdText(62)),
                          QStringLiteral("Y|%1|Sem sub|||").arg(IdText(51)),
                          QStringLiteral("N|%1|Velha|Y|%2|Fechou").arg(IdText(52), IdText(60))};
    vExpected.sort();
    EXPECT_EQ(vRows, vExpected);
    // Here the order does matter: classifications come by id. By description it would be Sem sub,
    // Velha, Venda.
    EXPECT_EQ(vTable[1], (QStringList{sC50, sC50, sC50, IdText(51), IdText(52)}));

    // The look-up of past classifications reads this list.
    QString sValue;
    // The look-up depends on the global history list, so that list must be loaded first. Selector
    // 2 returns a classification's description and selector 3 a subclassification's.
    EXPECT_TRUE(TUtil::GetGenericInfoAboutAContainer(2, 0, sC50, QString(), sValue));
    EXPECT_EQ(sValue, QStringLiteral("Venda & Troca"));
    // Id(62) is inactive and missing from the current list, so it can be found only because the
    // history keeps it.
    EXPECT_TRUE(TUtil::GetGenericInfoAboutAContainer(3, 0, IdText(62), QString(), sValue));
    EXPECT_EQ(sValue, QStringLiteral("Desistiu"));
}

// One case of the parameterised test. The record is reached through functions that return pointers
// to the global count and table, so one test body can serve records whose types and field names
// differ.
struct CompanyList {
    const char *sName;
    std::function<int(int nEmpresaCod)> read;
    std::function<int *()> count;
    std::function<TBidimensionalStringArray *()> table;
    int nColumns;
};

// WithParamInterface adds only the parameter, because the base class is already a test fixture;
// TestWithParam would bring in a second one.
class CompanyListTest : public QueueClassificationListsTest, public ::testing::WithParamInterface<CompanyList>
{};

// The demo agent's company fills every list; an unknown company leaves no rows and no columns.
TEST_P(CompanyListTest, DemoCompanyFillsTheListAndAnUnknownCompanyEmptiesIt)
{
    const CompanyList &list = GetParam();
    ASSERT_EQ(list.read(1), 0);
    EXPECT_GT(*list.count(), 0);
    ASSERT_EQ(list.table()->size(), list.nColumns);
    // The count and the table are filled separately, so the first column must have exactly as many
    // cells as the count says.
    EXPECT_EQ(list.table()->at(0).size(), *list.count());

    // The record is still full from the read of company 1, so this shows that a read without rows
    // clears the count and the table instead of leaving another company's data behind.
    EXPECT_EQ(list.read(Id(0)), -3);
    EXPECT_EQ(*list.count(), 0);
    EXPECT_TRUE(list.table()->isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Error, Zero Fields Found.")).isEmpty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, CompanyListTest,
    ::testing::Values(
        CompanyList{"AgentQueues", [](int n) { return THelperSQL::GetFilasPorUsuarioConf(QStringLiteral("2"), 1, n); },
                    [] { return &MyFilaPorUsuarioConf.nTotalFilaUsuario; },
                    [] { return &MyFilaPorUsuarioConf.vFilaUsuarioConf; }, 30},
        CompanyList{"TeamQueues", [](int n) { return THelperSQL::GetFilasPorEquipeConf(n); },
                    [] { return &MyFilaPorEquipeConf.nTotalFilaEquipe; },
                    [] { return &MyFilaPorEquipeConf.vFilaEquipeConf; }, 30},
        CompanyList{"Classifications", [](int n) { return THelperSQL::GetClassificacaoConf(n); },
                    [] { return &MyClassificacaoConf.nTotalClassificacao; },
                    [] { return &MyClassificacaoConf.vClassificacao; }, 45},
        CompanyList{"ClassificationsForHistory", [](int n) { return THelperSQL::GetClassificacaoConfForHistory(n); },
                    [] { return &MyClassificacaoConfForHistory.nTotalClassificacao; },
                    [] { return &MyClassificacaoConfForHistory.vClassificacao; }, 6}),
    [](const ::testing::TestParamInfo<CompanyList> &param) { return std::string(param.param.sName); });

// The agent code reaches the statement only as one quoted literal, whatever it holds.
TEST_F(QueueClassificationListsTest, HostileAgentCodesStayInsideTheirLiteral)
{
    const QString sAllQueues =
        QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_work_colaborador_has_fila h JOIN tovi_pabx_serv_fila_universal_ctr f "
                                  "ON f.id = h.tovi_pabx_serv_fila_universal_ctr_id WHERE f.tovi_call_empresa_conf_id = 1"));
    // The demo agent has two queues. The company must have more than that, or a condition that let
    // every row through would give the same count as a correct one.
    ASSERT_GT(sAllQueues.toInt(), 2);
    // The codes try single and double quotes, backslashes before a quote, comment marks, a second
    // statement, a Unicode apostrophe look-alike (U+02BC) and an embedded zero character, which %1
    // puts in.
    const QStringList vHostile{QStringLiteral("x' or '1'='1"),
                               QStringLiteral("' or 1=1 -- "),
                               QStringLiteral("\\' or 1=1 #"),
                               QStringLiteral("x\\'); drop table tovi_work_colaborador_has_fila; -- "),
                               QStringLiteral("x\" or \"1\"=\"1"),
                               QString::fromUtf8("x\xCA\xBC or 1=1 -- "),
                               QStringLiteral("x%1' or 1=1 /*").arg(QChar(0)),
                               QStringLiteral("x' union select 1 -- ")};
    for (const QString &sHostile : vHostile) {
        // Adds the current code to any failure message, since all codes run through the same two
        // checks.
        SCOPED_TRACE(sHostile.toStdString());
        EXPECT_EQ(THelperSQL::GetFilasPorUsuarioConf(sHostile, 1, 1), -3);
        EXPECT_EQ(MyFilaPorUsuarioConf.nTotalFilaUsuario, 0);
    }
    // A code that starts with the demo agent's number still finds only that agent's queues.
    ASSERT_EQ(THelperSQL::GetFilasPorUsuarioConf(QStringLiteral("2' or '1'='1"), 1, 1), 0);
    EXPECT_EQ(MyFilaPorUsuarioConf.nTotalFilaUsuario, 2);
    // The same count as at the start shows that no code removed or added memberships, as the one
    // with "drop table" would have.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_work_colaborador_has_fila h JOIN "
                                        "tovi_pabx_serv_fila_universal_ctr f ON f.id = h.tovi_pabx_serv_fila_universal_ctr_id "
                                        "WHERE f.tovi_call_empresa_conf_id = 1")),
              sAllQueues);
    // A literal that ended too early could also fail as bad syntax; without this log entry, the -3
    // results mean that the statements ran and found nothing.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

TEST_F(QueueClassificationListsTest, TimeAndDateFragmentsFollowTheDatabaseType)
{
    // The type is a global read while a statement is being built. These calls only produce text,
    // so no SQL Server is needed, and both texts must be built before the type goes back to 0 for
    // the MySQL checks and for later tests.
    nDatabaseType = 1;
    const QString sQueues = THelperSQL::SetSQLFilasPorEquipeConf(1);
    const QString sClassifications = THelperSQL::SetSQLClassificacaoConf(1);
    nDatabaseType = 0;
    EXPECT_TRUE(sQueues.contains(QStringLiteral("dbo.Mytime_to_sec(kpi.alerta_esp_t3) as KPIt3")));
    EXPECT_TRUE(sClassifications.contains(
        QStringLiteral("DATEADD(day, has.intervalo, CONVERT(date, GETDATE())) as ClassificacaoIntervalo")));
    EXPECT_TRUE(THelperSQL::SetSQLClassificacaoConf(1).contains(
        QStringLiteral("DATE_ADD(CURDATE(), INTERVAL has.intervalo DAY) as ClassificacaoIntervalo")));
    EXPECT_TRUE(THelperSQL::SetSQLFilasPorUsuarioConf(QStringLiteral("2"), 1).contains(
        QStringLiteral("time_to_sec(kpi.alerta_esp_t1) as KPIt1")));
}

} // namespace
