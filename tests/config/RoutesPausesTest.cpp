/*
 * Reads outgoing routes, pauses and scheduled pauses through THelperSQL and compares what the
 * calls leave in the global records MyCentroCustoConf, MyPausaConf and MyPausaAgendadaConf. A
 * read's return code is checked first, because the record is only worth inspecting once the
 * outcome is known: 0 for rows, -3 for none, -1 for a refused argument. The tables are indexed
 * [column][row], so RowsWhere turns a match in one column back into complete rows. Where a test
 * needs data of its own, it hands ExecWithCleanup the change together with the statement that
 * undoes it.
 */
#include "ConfigFixture.h"

#include "config/lists/HelperSQLRoutesPauses.h"
#include "core/records/Variables.h"

namespace {

using RoutesPausesTest = ConfigFixture;

// The rows of a [column, row] table whose column holds the value.
QList<QStringList> RowsWhere(const TBidimensionalStringArray &vTable, int nColumn, const QString &sValue)
{
    // Returns a list rather than a single row because the same value may occur more than once, as
    // for a pause linked to two teams. A column index outside the table gives an empty list, since
    // value() stands in for the missing column.
    QList<QStringList> vRows;
    for (qsizetype nRow = 0; nRow < vTable.value(nColumn).size(); ++nRow) {
        if (vTable[nColumn][nRow] != sValue)
            continue;
        QStringList vRow;
        // Picks entry nRow out of every column in turn. value() puts an empty text where a column
        // is shorter than the searched one, so the row still has one entry per column and its
        // indexes stay aligned.
        for (const QStringList &vColumn : vTable)
            vRow.append(vColumn.value(nRow));
        vRows.append(vRow);
    }
    return vRows;
}

TEST_F(RoutesPausesTest, RoutesWithAnActiveTrunkAreListedOnceByName)
{
    ASSERT_EQ(THelperSQL::GetRotasSaidaConf(1), 0);
    EXPECT_EQ(MyCentroCustoConf.nTotalCentroCusto, 2);
    // Three columns of two rows each. Route 2 precedes route 1 because "Rota Celular" sorts before
    // "Rota Local", so the order comes from the name and not from the id.
    EXPECT_EQ(MyCentroCustoConf.vCentroCusto,
              (TBidimensionalStringArray{{QStringLiteral("2"), QStringLiteral("1")},
                                         {QStringLiteral("Rota Celular"), QStringLiteral("Rota Local")},
                                         {QStringLiteral("N"), QStringLiteral("Y")}}));

    EXPECT_EQ(THelperSQL::GetRotasSaidaConf(Id(0)), -3);
    // A read without rows replaces the earlier result instead of leaving it: the count drops from
    // 2 to 0, while the table keeps its three columns, now empty, so code indexing a column still
    // finds one.
    EXPECT_EQ(MyCentroCustoConf.nTotalCentroCusto, 0);
    EXPECT_EQ(MyCentroCustoConf.vCentroCusto, TBidimensionalStringArray(3));
}

// The platform stores the twelve special characters of a name as entities;
// the lists hold the names as the pause box and the route choice show and
// match them.
TEST_F(RoutesPausesTest, PauseAndRouteNamesAreHeldAsTheAgentReadsThem)
{
    // The name carries two entities that are treated differently: &#45; is a hyphen and gets
    // decoded, &#233; is an accented letter and stays as stored. The second statement puts the
    // demo name back for the other tests.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET descricao = 'Caf&#233; &#45; curto' "
                                   "WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET descricao = 'Café' WHERE id = 1"));
    // &#40; and &#41; are the parentheses, so the expected route name is "Rota Local (SP)".
    ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_rota_inteligente_conf SET descricao = 'Rota Local &#40;SP&#41;' "
                                   "WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_pabx_serv_rota_inteligente_conf SET descricao = 'Rota Local' WHERE id = 1"));
    ASSERT_EQ(THelperSQL::GetPausasConf(QStringLiteral("2"), QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')")), 0);
    const QList<QStringList> vCafe = RowsWhere(MyPausaConf.vPausaConf, 0, QStringLiteral("1"));
    // An ASSERT, because vCafe[0] on the next line would be out of range with no match.
    ASSERT_EQ(vCafe.size(), 1);
    EXPECT_EQ(vCafe[0].value(1), QStringLiteral("Caf&#233; - curto"));
    ASSERT_EQ(THelperSQL::GetRotasSaidaConf(1), 0);
    EXPECT_EQ(MyCentroCustoConf.vCentroCusto.value(1), (QStringList{QStringLiteral("Rota Celular"),
                                                                    QStringLiteral("Rota Local (SP)")}));
}

TEST_F(RoutesPausesTest, PausesCarryTheTimeSpentSinceTheStartOfTheDay)
{
    ASSERT_EQ(THelperSQL::GetPausasConf(QStringLiteral("2"), QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')")), 0);
    // The indexes up to 15 used below rely on these 16 columns.
    ASSERT_EQ(MyPausaConf.vPausaConf.size(), 16);
    const QList<QStringList> vCafe = RowsWhere(MyPausaConf.vPausaConf, 0, QStringLiteral("1"));
    ASSERT_EQ(vCafe.size(), 1);
    // Column 13 is the 00:15:00 of column 9 in seconds, 15 * 60 = 900. Column 14 is the time
    // already spent, 570 seconds or nine and a half minutes, and column 15 is the team the pause
    // is linked to.
    EXPECT_EQ(vCafe[0], (QStringList{QStringLiteral("1"), QStringLiteral("Café"), QStringLiteral("M"), QStringLiteral("M"),
                                     QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QString(),
                                     QStringLiteral("Y"), QStringLiteral("00:15:00"), QStringLiteral("Y"), QStringLiteral("3"),
                                     QStringLiteral("Y"), QStringLiteral("900"), QStringLiteral("570"),
                                     QStringLiteral("1")}));
    const QList<QStringList> vRestrictive = RowsWhere(MyPausaConf.vPausaConf, 0, QStringLiteral("2"));
    ASSERT_EQ(vRestrictive.size(), 1);
    // mid(6, 4) takes columns 6 to 9: two flags, each followed by its time.
    EXPECT_EQ(vRestrictive[0].mid(6, 4), (QStringList{QStringLiteral("Y"), QStringLiteral("00:01:00"),
                                                      QStringLiteral("Y"), QStringLiteral("00:10:00")}));
    // A pause that was not used reports "0" and not an empty text.
    EXPECT_EQ(vRestrictive[0][14], QStringLiteral("0"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyPausaConf.vPausaConf[14, ")).isEmpty());

    // Time before the start of the working day does not count.
    ASSERT_EQ(THelperSQL::GetPausasConf(QStringLiteral("2"), QStringLiteral("CONCAT(CURDATE(), ' 09:00:00')")), 0);
    // Counted from midnight the same pause had 570 seconds; from 09:00 only 240 remain, so 330
    // seconds fall before the new start. The chained value() calls give an empty text if the row
    // is absent, which fails the comparison instead of indexing out of range.
    EXPECT_EQ(RowsWhere(MyPausaConf.vPausaConf, 0, QStringLiteral("1")).value(0).value(14), QStringLiteral("240"));

    // An expression that is not one of the login's forms never reaches the database.
    const int nRows = MyPausaConf.nTotalPausa;
    // The check is on the form of the expression, not on whether it would do harm: plain now() is
    // refused like the injected ones, and so is an empty text.
    for (const QString &sHostile : {QStringLiteral("CURDATE() or 1=1"), QStringLiteral("0) union select 1 -- "),
                                    QStringLiteral("now()"), QString()}) {
        EXPECT_EQ(THelperSQL::GetPausasConf(QStringLiteral("2"), sHostile), -1) << sHostile.toStdString();
        // A refused call leaves the previous list in place, unlike a read that finds no rows.
        EXPECT_EQ(MyPausaConf.nTotalPausa, nRows);
    }
}

TEST_F(RoutesPausesTest, PauseLinkedToTwoTeamsComesTwiceAndOneWithoutLinkOnce)
{
    // Id(0) is active and will get two links, Id(1) is active and stays without one, and Id(2) is
    // inactive.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_call_operacao_pausa_conf (id, active, descricao, tipo, acao) VALUES "
                                   "(%1, 'Y', 'Dupla', 'M', 'M'), (%2, 'Y', 'Solta', 'M', 'M'), (%3, 'N', 'Inativa', 'M', 'M')")
                        .arg(Id(0))
                        .arg(Id(1))
                        .arg(Id(2)),
                    QStringLiteral("DELETE FROM tovi_call_operacao_pausa_conf WHERE id IN (%1, %2, %3)")
                        .arg(Id(0))
                        .arg(Id(1))
                        .arg(Id(2)));
    // Here %2 is Id(2), the inactive pause. Its link is active, which shows that a link alone does
    // not bring an inactive pause into the list.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_has_pausa (active, tovi_work_equipe_conf_id, "
                                   "tovi_call_operacao_pausa_conf_id, duracao_padrao_valor) VALUES "
                                   "('Y', 1, %1, '00:02:00'), ('Y', 7, %1, '00:03:00'), ('Y', 1, %2, NULL)")
                        .arg(Id(0))
                        .arg(Id(2)),
                    QStringLiteral("DELETE FROM tovi_work_equipe_has_pausa WHERE tovi_call_operacao_pausa_conf_id IN (%1, %2)")
                        .arg(Id(0))
                        .arg(Id(2)));
    ASSERT_EQ(THelperSQL::GetPausasConf(QStringLiteral("2"), QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')")), 0);
    const QList<QStringList> vTwice = RowsWhere(MyPausaConf.vPausaConf, 0, IdText(0));
    ASSERT_EQ(vTwice.size(), 2);
    QStringList vTeams{vTwice[0][15], vTwice[1][15]};
    // Sorted so that the test does not depend on the order in which the two links are read.
    vTeams.sort();
    EXPECT_EQ(vTeams, (QStringList{QStringLiteral("1"), QStringLiteral("7")}));
    const QList<QStringList> vUnlinked = RowsWhere(MyPausaConf.vPausaConf, 0, IdText(1));
    ASSERT_EQ(vUnlinked.size(), 1);
    // A pause without a link is kept with an empty team, so callers must expect an empty column
    // 15.
    EXPECT_EQ(vUnlinked[0][15], QString());
    EXPECT_TRUE(RowsWhere(MyPausaConf.vPausaConf, 0, IdText(2)).isEmpty());
}

TEST_F(RoutesPausesTest, ScheduledPausesOfTodayAndTomorrowOfTheAgentsCompanyOnly)
{
    const QString sAgent = IdText(0);
    // Six rows for one agent, of which two qualify: %2 for tomorrow and %3 for today. The others
    // each miss one condition: %4 is two days ahead, %5 was yesterday, %6 belongs to company 2 and
    // %7 is inactive.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_schedule_pausa_hist (id, active, agendada_data, "
                                   "agendada_hora, prioridade, tovi_work_colaborador_conf_id, tovi_call_operacao_pausa_conf_id, "
                                   "tovi_call_empresa_conf_id) VALUES "
                                   "(%2, 'Y', CURDATE() + INTERVAL 1 DAY, '09:00:00', 2, %1, 3, 1), "
                                   "(%3, 'Y', CURDATE(), '15:30:00', 1, %1, 3, 1), "
                                   "(%4, 'Y', CURDATE() + INTERVAL 2 DAY, '09:00:00', 1, %1, 3, 1), "
                                   "(%5, 'Y', CURDATE() - INTERVAL 1 DAY, '09:00:00', 1, %1, 3, 1), "
                                   "(%6, 'Y', CURDATE(), '09:00:00', 1, %1, 3, 2), "
                                   "(%7, 'N', CURDATE(), '09:00:00', 1, %1, 3, 1)")
                        .arg(sAgent, IdText(1), IdText(2), IdText(3), IdText(4), IdText(5), IdText(6)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_schedule_pausa_hist WHERE tovi_work_colaborador_conf_id = %1")
                        .arg(sAgent));
    ASSERT_EQ(THelperSQL::GetPausasAgendadasConf(sAgent, 1), 0);
    EXPECT_EQ(MyPausaAgendadaConf.nTotalPausa, 2);
    ASSERT_EQ(MyPausaAgendadaConf.vPausaConf.size(), 14);
    // Today's pause comes first although its 15:30 is later on the clock than tomorrow's 09:00 and
    // its id is the higher one, so neither time nor id alone decides the order.
    EXPECT_EQ(MyPausaAgendadaConf.vPausaConf[0], (QStringList{IdText(2), IdText(1)}));
    EXPECT_EQ(MyPausaAgendadaConf.vPausaConf[6], (QStringList{QStringLiteral("15:30:00"), QStringLiteral("09:00:00")}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyPausaAgendadaConf.vPausaConf[13, 1]tovi_call_empresa_conf_id::1\r\n")).isEmpty());

    // The agent has rows for companies 1 and 2 but none for 3. The list is emptied yet keeps its
    // 14 columns.
    EXPECT_EQ(THelperSQL::GetPausasAgendadasConf(sAgent, 3), -3);
    EXPECT_EQ(MyPausaAgendadaConf.vPausaConf, TBidimensionalStringArray(14));
}

} // namespace
