/*
 * Reads the routes of a team, the pauses with the time an agent has spent in them, and the agent's
 * scheduled pauses into global lists. A SetSQL function builds the text, and the Get function of
 * the same name passes it to ReadList together with a target that says which record to fill and
 * under which names the columns are read. The names in the target must match the aliases in the
 * statement. Both pause lists share PauseTarget, while the route list spells out its own target
 * because one of its columns is unescaped.
 */
#include "config/lists/HelperSQLRoutesPauses.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/UnquotedSql.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/Variables.h"

#include <QStringList>

namespace {

// The target points into the given record, which must outlive the read; the callers pass globals.
// The closing true makes a list without rows keep its columns, so its columns can still be indexed
// on a day with no pauses.
ListTarget PauseTarget(const QString &sGlobalName, TPausaConf &list, const QStringList &vAliases)
{
    return {sGlobalName, QStringLiteral("vPausaConf"), ListColumns(vAliases), ListLayout::ColumnRow,
            &list.nTotalPausa, &list.vPausaConf, true};
}

// Used for the select text and for the list alike. The columns have no aliases, so the names in
// the table are also the names the rows are read by, and the order here is the column order of
// MyPausaAgendadaConf.
const QStringList vScheduledColumns{
    QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("acao"), QStringLiteral("datahora"),
    QStringLiteral("agendada"), QStringLiteral("agendada_data"), QStringLiteral("agendada_hora"),
    QStringLiteral("agendada_por"), QStringLiteral("executada"), QStringLiteral("desvio"),
    QStringLiteral("prioridade"), QStringLiteral("tovi_work_colaborador_conf_id"),
    QStringLiteral("tovi_call_operacao_pausa_conf_id"), QStringLiteral("tovi_call_empresa_conf_id")};

} // namespace

namespace THelperSQL {

QString SetSQLRotasSaidaConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLRotasSaidaConf"),
                          {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)}}, [&] {
        // The join to the trunks gives one row per trunk: a route with three active trunks comes
        // three times, and distinct folds these rows into one. The trunk tables serve only as a
        // filter, so a route without an active trunk, or not linked to the team by an active link,
        // is left out although no trunk column is selected.
        return QStringLiteral(
                   "select distinct rot.id as RotaCod, rot.descricao as RotaDesc, has.is_default as RotaDefault"
                   " from tovi_pabx_serv_rota_inteligente_conf as rot"
                   " left join tovi_pabx_serv_rota_inteligente_has_tronco as htt"
                   " on htt.tovi_pabx_serv_rota_inteligente_conf_id = rot.id"
                   " left join tovi_pabx_rota_tronco_voz_conf as tro on htt.tovi_pabx_rota_tronco_voz_conf_id = tro.id"
                   " left join tovi_work_equipe_has_rotas as has on has.tovi_pabx_serv_rota_inteligente_conf_id = rot.id"
                   " where has.tovi_work_equipe_conf_id = ") +
               SqlQuote::integer(nEquipeCod) + QStringLiteral(" and has.active = ") + QuotedYes() +
               QStringLiteral(" and htt.active = ") + QuotedYes() + QStringLiteral(" and rot.active = ") + QuotedYes() +
               QStringLiteral(" and tro.active = ") + QuotedYes() + QStringLiteral(" order by rot.descricao;");
    });
}

int GetRotasSaidaConf(int nEquipeCod)
{
    // The route's name is shown and chosen by its text: held as the agent reads it.
    const ListTarget target{QStringLiteral("MyCentroCustoConf"), QStringLiteral("vCentroCusto"),
                            {{QStringLiteral("RotaCod")}, UnescapedColumn(QStringLiteral("RotaDesc")),
                             {QStringLiteral("RotaDefault")}},
                            ListLayout::ColumnRow, &MyCentroCustoConf.nTotalCentroCusto,
                            &MyCentroCustoConf.vCentroCusto, true};
    return ReadList({QStringLiteral("GetRotasSaidaConf"), [=] { return SetSQLRotasSaidaConf(nEquipeCod); }}, target);
}

QString SetSQLPausasConf(const QString &sAgenteCod, const QString &sSQLQueryLoginAndPauseParameter)
{
    return BuildStatement(QStringLiteral("SetSQLPausasConf"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("sSQLQueryLoginAndPauseParameter"), sSQLQueryLoginAndPauseParameter}},
                          [&] {
        // The duration columns wrapped in this function become numbers: pauses of 00:10:00 and
        // 00:05:00 add up to 900 seconds. PausaDuracaoTotalMax and PausaDuracao can thus be
        // compared directly, while the Min and Max Tmp columns keep their stored form.
        const QString sTimeToSec = SqlDialect(SqlDialectRow::TimeToSecName);
        // The inner query conf lists the active pauses with their team links, and dura sums the
        // agent's time per pause from the given day on. A pause without a link stays, with null
        // link columns; one whose links are all inactive drops out, as has.active is neither yes
        // nor null. The team is not filtered: a pause linked to two teams gives two rows with the
        // same PausaDuracao, told apart by EquipeCod. A pause the agent has not used has no dura
        // row, and its null becomes 0.
        return QStringLiteral("select conf.*, ") + SqlDialect(SqlDialectRow::IfNullName) +
               QStringLiteral("(dura.PausaDuracao, 0) as PausaDuracao from (select pau.id as PausaCod,"
                              " pau.descricao as PausaDesc, pau.tipo as PausaTipo, pau.acao as PausaAcionamento,"
                              " pau.permite_chamada_ativa_act as PausaChamadaAtivaAct,"
                              " pau.bloqueio_act as PausaBloquearTelaAct,"
                              " has.duracao_min_act as PausaRestritivaDuracaoMinAct,"
                              " has.duracao_min_valor as PausaRestritivaDuracaoMinTmp,"
                              " has.restritiva_dur_act as PausaRestritivaDuracaoMaxAct,"
                              " has.restritiva_dur_valor as PausaRestritivaDuracaoMaxTmp,"
                              " has.restritiva_qde_act as PausaRestritivaQdeAct,"
                              " has.restritiva_qde_valor as PausaRestritivaQdeVal,"
                              " pau.permite_receber_transferencia_act as PausaXferReceptivaAct, ") +
               sTimeToSec +
               QStringLiteral("(has.duracao_padrao_valor) as PausaDuracaoTotalMax,"
                              " has.tovi_work_equipe_conf_id as EquipeCod"
                              " from tovi_call_operacao_pausa_conf as pau"
                              " left join tovi_work_equipe_has_pausa as has on has.tovi_call_operacao_pausa_conf_id = pau.id"
                              " where pau.active = ") +
               QuotedYes() + QStringLiteral(" and (has.active = ") + QuotedYes() +
               QStringLiteral(" or has.active is null)) as conf left join (select hist.tovi_call_operacao_pausa_conf_id,"
                              " sum(") +
               sTimeToSec +
               QStringLiteral("(hist.duracao)) as PausaDuracao"
                              " from tovi_rept_work_colaborador_pausa_consolidado_hist as hist"
                              " where tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" and pause >= ") +
               SqlStartOfDay(sSQLQueryLoginAndPauseParameter) +
               QStringLiteral(" group by hist.tovi_call_operacao_pausa_conf_id) as dura"
                              " on dura.tovi_call_operacao_pausa_conf_id = conf.PausaCod");
    });
}

int GetPausasConf(const QString &sAgenteCod, const QString &sSQLQueryLoginAndPauseParameter)
{
    // The statement yields EquipeCod before PausaDuracao, the list holds them the other way round,
    // at places 15 and 14. This works because columns are found by alias; readers of the table
    // must go by the order here. PausaDesc has to stay at place 1, which is replaced below.
    ListTarget target = PauseTarget(
        QStringLiteral("MyPausaConf"), MyPausaConf,
        {QStringLiteral("PausaCod"), QStringLiteral("PausaDesc"), QStringLiteral("PausaTipo"),
         QStringLiteral("PausaAcionamento"), QStringLiteral("PausaChamadaAtivaAct"),
         QStringLiteral("PausaBloquearTelaAct"), QStringLiteral("PausaRestritivaDuracaoMinAct"),
         QStringLiteral("PausaRestritivaDuracaoMinTmp"), QStringLiteral("PausaRestritivaDuracaoMaxAct"),
         QStringLiteral("PausaRestritivaDuracaoMaxTmp"), QStringLiteral("PausaRestritivaQdeAct"),
         QStringLiteral("PausaRestritivaQdeVal"), QStringLiteral("PausaXferReceptivaAct"),
         QStringLiteral("PausaDuracaoTotalMax"), QStringLiteral("PausaDuracao"), QStringLiteral("EquipeCod")});
    // The pause's name is shown and chosen by its text: held as the agent reads it.
    target.vColumns[1] = UnescapedColumn(QStringLiteral("PausaDesc"));
    return ReadList({QStringLiteral("GetPausasConf"),
                     [&] { return SetSQLPausasConf(sAgenteCod, sSQLQueryLoginAndPauseParameter); }},
                    target);
}

QString SetSQLPausasAgendadasConf(const QString &sAgenteCod, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLPausasAgendadasConf"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}},
                          [&] {
        // Today is the server's date, not that of the agent's machine, so both days follow the
        // server's clock.
        const QString sToday = SqlDialect(SqlDialectRow::CurrentDate);
        // The dialect supplies the text before and after the date, and together the three parts
        // form one expression for the next day.
        const QString sTomorrow =
            SqlDialect(SqlDialectRow::NextDayOpen) + sToday + SqlDialect(SqlDialectRow::NextDayClose);
        // The brackets around the two dates are needed because "and" binds tighter than "or".
        // Without them the first date would stand apart from the agent and company tests, and the
        // pauses scheduled today for other agents would come in too.
        return QStringLiteral("select ") + vScheduledColumns.join(QStringLiteral(", ")) +
               QStringLiteral(" from tovi_work_colaborador_schedule_pausa_hist where active = ") + QuotedYes() +
               QStringLiteral(" and (agendada_data = ") + sToday + QStringLiteral(" or agendada_data = ") +
               sTomorrow + QStringLiteral(") and tovi_work_colaborador_conf_id = ") + SqlQuote::text(sAgenteCod) +
               QStringLiteral(" and tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by prioridade;");
    });
}

int GetPausasAgendadasConf(const QString &sAgenteCod, int nEmpresaCod)
{
    return ReadList({QStringLiteral("GetPausasAgendadasConf"),
                     [&] { return SetSQLPausasAgendadasConf(sAgenteCod, nEmpresaCod); }},
                    PauseTarget(QStringLiteral("MyPausaAgendadaConf"), MyPausaAgendadaConf, vScheduledColumns));
}

} // namespace THelperSQL
