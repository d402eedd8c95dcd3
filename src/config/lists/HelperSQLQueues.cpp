/*
 * Turns lists of column pairs into select statements and loads the rows into global tables of
 * queues and classifications. One list of expression and alias pairs feeds both sides: SelectList
 * writes the select text from it, and Aliases gives the names under which the rows are read back.
 * A SetSQL function only builds text; the matching Get function hands it as a lambda, with a
 * ListTarget pointing into the global record, to ReadList. Code here addresses columns by number,
 * so the order of the pairs matters as much as their names. The classification table gets one more
 * pass, which fixes the order of its subclassifications.
 */
#include "config/lists/HelperSQLQueues.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// A select column: its expression and the alias the executor reads it by.
using SelectColumn = std::pair<QString, QString>;

// Keeps the given order and writes a pair such as fil.id and FilaCod as "fil.id as FilaCod". Both
// parts go in as they stand, without quoting, so each must already be valid SQL.
QString SelectList(const std::vector<SelectColumn> &vColumns)
{
    QStringList vSelect;
    for (const auto &[sExpression, sAlias] : vColumns)
        vSelect.append(sExpression + QStringLiteral(" as ") + sAlias);
    return vSelect.join(QStringLiteral(", "));
}

// Follows the same order as SelectList, so place n of the list belongs to the n-th selected
// expression. Renaming an alias in the pairs therefore changes the statement and the reader
// together.
QStringList Aliases(const std::vector<SelectColumn> &vColumns)
{
    QStringList vAliases;
    for (const auto &column : vColumns)
        vAliases.append(column.second);
    return vAliases;
}

// Queue settings read back under their own column names. QueueColumns appends them after its first
// eighteen columns, so they take places 18 to 29, and a name inserted in the middle shifts the
// places of those after it.
const QStringList vQueueChatMailColumns{
    QStringLiteral("chat_desconexao_automatica_act"), QStringLiteral("chat_desconexao_automatica_tmp"),
    QStringLiteral("chat_desconexao_automatica_msg"), QStringLiteral("chat_desconexao_automatica_pri_msg"),
    QStringLiteral("chat_desconexao_automatica_seg_msg"), QStringLiteral("chat_mensagem_saudacao_act"),
    QStringLiteral("chat_mensagem_saudacao_msg"), QStringLiteral("chat_mensagem_desconexao_msg"),
    QStringLiteral("chat_pesquisa_act"), QStringLiteral("chat_pesquisa_cod"), QStringLiteral("mail_mensagem_divisor_act"),
    QStringLiteral("mail_mensagem_divisor_txt")};

// The thirty columns of both queue lists; place 8 is the link's own column.
std::vector<SelectColumn> QueueColumns(const SelectColumn &place8)
{
    // Only the function's name comes from the dialect; the bracketed column is added below. It is
    // looked up on each build, which is why this list is a function and not a constant like
    // vHistoryColumns.
    const QString sTimeToSec = SqlDialect(SqlDialectRow::TimeToSecName);
    std::vector<SelectColumn> vColumns{
        {QStringLiteral("fil.id"), QStringLiteral("FilaCod")},
        {QStringLiteral("fil.descricao"), QStringLiteral("FilaDesc")},
        {QStringLiteral("has.fone_atendimento_act"), QStringLiteral("FilaFoneAtendAct")},
        {QStringLiteral("has.fone_transferencia_act"), QStringLiteral("FilaFoneTransfAct")},
        {QStringLiteral("has.chat_atendimento_act"), QStringLiteral("FilaChatAtendAct")},
        {QStringLiteral("has.chat_transferencia_act"), QStringLiteral("FilaChatTransfAct")},
        {QStringLiteral("has.mail_atendimento_act"), QStringLiteral("FilaMailAtendAct")},
        {QStringLiteral("has.mail_transferencia_act"), QStringLiteral("FilaMailTransfAct")},
        place8,
        {QStringLiteral("fil.call_active"), QStringLiteral("FoneAct")},
        {QStringLiteral("fil.chat_active"), QStringLiteral("ChatAct")},
        {QStringLiteral("fil.mail_active"), QStringLiteral("MailAct")},
        {QStringLiteral("kpi.descricao"), QStringLiteral("KPIDesc")},
        {sTimeToSec + QStringLiteral("(kpi.alerta_esp_t1)"), QStringLiteral("KPIt1")},
        {sTimeToSec + QStringLiteral("(kpi.alerta_esp_t2)"), QStringLiteral("KPIt2")},
        {sTimeToSec + QStringLiteral("(kpi.alerta_esp_t3)"), QStringLiteral("KPIt3")},
        {QStringLiteral("has.penalty"), QStringLiteral("FilaPrioridade")},
        {QStringLiteral("has.is_default"), QStringLiteral("FilaDefault")}};
    // The alias drops the table prefix: fil.chat_pesquisa_cod is read back as chat_pesquisa_cod.
    // Eighteen columns above and twelve here make the thirty.
    for (const QString &sColumn : vQueueChatMailColumns)
        vColumns.emplace_back(QStringLiteral("fil.") + sColumn, sColumn);
    return vColumns;
}

// The two variants of place 8. Each names a column of its own link table, so it has to be passed
// to QueueStatement together with that table.
const SelectColumn agentPlace8{QStringLiteral("has.tovi_work_colaborador_conf_id"), QStringLiteral("ColaboradorCod")};
const SelectColumn teamPlace8{QStringLiteral("has.tovi_work_equipe_conf_id"), QStringLiteral("EquipeCod")};

// The queue statement over a link table; sAgentCondition narrows it to one agent.
QString QueueStatement(const SelectColumn &place8, const QString &sLinkTable, int nEmpresaCod,
                       const QString &sAgentCondition)
{
    // The conditions on has.active and the company decide which rows survive the left joins. A
    // queue without a link has a null has.active, fails the equality and drops out. A queue
    // without a KPI row stays, with null KPI columns, because nothing in the where clause tests
    // kpi. sAgentCondition is pasted between the last condition and the order, so it must be empty
    // or start with " and".
    return QStringLiteral("select ") + SelectList(QueueColumns(place8)) +
           QStringLiteral(" from tovi_pabx_serv_fila_universal_ctr as fil left join ") + sLinkTable +
           QStringLiteral(" as has on has.tovi_pabx_serv_fila_universal_ctr_id = fil.id"
                          " left join tovi_pabx_serv_fila_universal_kpi_conf as kpi on fil.call_kpi_cod = kpi.id"
                          " where fil.tovi_call_empresa_conf_id = ") +
           SqlQuote::integer(nEmpresaCod) + QStringLiteral(" and fil.active = ") + QuotedYes() +
           QStringLiteral(" and has.active = ") + QuotedYes() + sAgentCondition +
           QStringLiteral(" order by fil.descricao asc;");
}

// Shared by both classification statements. It expects the calling text to have named the
// classification table cla, and it supplies the aliases has (the link between classification and
// subclassification) and sub. The leading space separates it from the text before it.
const QString sClassificationJoins = QStringLiteral(
    " left join tovi_pabx_serv_fila_universal_classificacao_has_sub as has"
    " on has.tovi_pabx_serv_fila_universal_classificacao_conf_id = cla.id"
    " left join tovi_pabx_serv_fila_universal_classificacao_sub_conf as sub"
    " on has.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = sub.id");

// The order fixes places 38 (Dom) to 44 (Sab) of the classification list.
const QStringList vWeekDays{QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"), QStringLiteral("Qua"),
                            QStringLiteral("Qui"), QStringLiteral("Sex"), QStringLiteral("Sab")};

// The 45 columns of the classification list, in the list's column order.
std::vector<SelectColumn> ClassificationColumns()
{
    // An expression over the server's current date and has.intervalo, in the form of the dialect
    // in use. ClassificacaoIntervalo thus holds what the server works out when the statement runs,
    // not the stored interval.
    const QString sDaysFromToday =
        TUtil::SQLDialectOrder(SqlDialect(SqlDialectRow::CurrentDate), QStringLiteral("has.intervalo"));
    // OrderSubclassificationsByLink counts on three places of this list: FilaCod at 0,
    // ClassificacaoCod at 1 and HasClassificacaoCod at 26. A column added or removed before
    // HasClassificacaoCod needs the numbers there changed as well.
    std::vector<SelectColumn> vColumns{
        {QStringLiteral("fil.tovi_pabx_serv_fila_universal_ctr_id"), QStringLiteral("FilaCod")},
        {QStringLiteral("cla.id"), QStringLiteral("ClassificacaoCod")},
        {QStringLiteral("cla.descricao"), QStringLiteral("ClassificacaoDesc")},
        {QStringLiteral("sub.id"), QStringLiteral("SubClassificacaoCod")},
        {QStringLiteral("sub.descricao"), QStringLiteral("SubClassificacaoDesc")},
        {QStringLiteral("fil.disp_telefone"), QStringLiteral("ClassificacaoFoneAct")},
        {QStringLiteral("fil.disp_chat"), QStringLiteral("ClassificacaoChatAct")},
        {QStringLiteral("fil.disp_email"), QStringLiteral("ClassificacaoMailAct")},
        {QStringLiteral("has.finalizadora"), QStringLiteral("ClassificacaoFinalizadora")},
        {sDaysFromToday, QStringLiteral("ClassificacaoIntervalo")},
        {QStringLiteral("has.redial"), QStringLiteral("ClassificacaoRediscar")},
        {QStringLiteral("has.finalizadora_fone"), QStringLiteral("ClassificacaoFinalizadoraFone")},
        {QStringLiteral("has.agendar"), QStringLiteral("ClassificacaoAgendar")},
        {QStringLiteral("has.tovi_disc_mailing_conf_id"), QStringLiteral("ClassificacaoMailingIDPadrao")},
        {QStringLiteral("has.compromisso_auto_exec"), QStringLiteral("ClassificacaoDatebookAutoExec")},
        {QStringLiteral("has.form_externo"), QStringLiteral("ClassificacaoFormExterno")},
        {QStringLiteral("has.form_externo_conf_id"), QStringLiteral("ClassificacaoFormExternoCod")},
        {QStringLiteral("has.mailing_add_fone_act"), QStringLiteral("ClassificacaoAddFoneAct")},
        {QStringLiteral("has.mailing_change_fone_act"), QStringLiteral("ClassificacaoChangeFoneAct")},
        {QStringLiteral("has.mailing_del_fone_act"), QStringLiteral("ClassificacaoDelFoneAct")},
        {QStringLiteral("has.mailing_setnext_fone_act"), QStringLiteral("ClassificacaoSetNextFoneAct")},
        {QStringLiteral("has.sucesso"), QStringLiteral("ClassificacaoSucesso")},
        {QStringLiteral("has.abordado"), QStringLiteral("ClassificacaoAbordado")},
        {QStringLiteral("has.contatado"), QStringLiteral("ClassificacaoContatado")},
        {QStringLiteral("has.mailing_add_lead_act"), QStringLiteral("ClassificacaoAddLeadAct")},
        {QStringLiteral("has.mailing_add_newlead_act"), QStringLiteral("ClassificacaoAddNewLeadAct")},
        {QStringLiteral("has.id"), QStringLiteral("HasClassificacaoCod")},
        {QStringLiteral("has.painel_agente_integrador_act"), QStringLiteral("ClassificacaoIntegradorAct")},
        {QStringLiteral("has.tovi_kytagent_integrador_conf_id"), QStringLiteral("ClassificacaoIntegradorCod")},
        {QStringLiteral("has.tipo_intervalo"), QStringLiteral("ClassificacaoTipoIntervalo")},
        {QStringLiteral("has.compromisso_data_criacao_max_act"), QStringLiteral("ClassificacaoDatebookDataCriacaoMaxAct")},
        {QStringLiteral("has.compromisso_data_criacao_max_qtd"), QStringLiteral("ClassificacaoDatebookDataCriacaoMaxQtd")},
        {QStringLiteral("has.compromisso_data_compromisso_max_act"),
         QStringLiteral("ClassificacaoDatebookDataCompromissoMaxAct")},
        {QStringLiteral("has.compromisso_data_compromisso_max_qtd"),
         QStringLiteral("ClassificacaoDatebookDataCompromissoMaxQtd")},
        {QStringLiteral("cla.hint_act"), QStringLiteral("ClassificacaoHintAct")},
        {QStringLiteral("cla.hint_msg"), QStringLiteral("ClassificacaoHintMsg")},
        {QStringLiteral("sub.hint_act"), QStringLiteral("SubClassificacaoHintAct")},
        {QStringLiteral("sub.hint_msg"), QStringLiteral("SubClassificacaoHintMsg")}};
    // Each name serves twice, lower-cased in the column and as written in the alias: Dom gives
    // has.calendario_horario_dom as ClassificacaoCalendarioDom.
    for (const QString &sDay : vWeekDays)
        vColumns.emplace_back(QStringLiteral("has.calendario_horario_") + sDay.toLower(),
                              QStringLiteral("ClassificacaoCalendario") + sDay);
    return vColumns;
}

// The history statement does not filter on the active flags, so both are selected here and the
// reader can tell a retired classification or subclassification from one in use.
const std::vector<SelectColumn> vHistoryColumns{
    {QStringLiteral("cla.active"), QStringLiteral("ClassificacaoActive")},
    {QStringLiteral("cla.id"), QStringLiteral("ClassificacaoCod")},
    {QStringLiteral("cla.descricao"), QStringLiteral("ClassificacaoDesc")},
    {QStringLiteral("sub.active"), QStringLiteral("SubClassificacaoActive")},
    {QStringLiteral("sub.id"), QStringLiteral("SubClassificacaoCod")},
    {QStringLiteral("sub.descricao"), QStringLiteral("SubClassificacaoDesc")}};

// The queue's name is shown and matched against the chat's and the look-up's
// (which unescape it): held as the agent reads it.
std::vector<ListColumn> QueueListColumns(const SelectColumn &place8)
{
    // The second argument of ListColumns names the aliases to be unescaped; the other columns keep
    // the text the server returns.
    return ListColumns(Aliases(QueueColumns(place8)), {QStringLiteral("FilaDesc")});
}

QList<SqlParameter> CompanyParameter(int nEmpresaCod)
{
    return {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}};
}

// The target holds pointers to the counter and the table of the given record, so that record must
// outlive the read; both callers pass a global. The column comes first in the table:
// vClassificacao[1][5] is the classification code of the sixth row.
ListTarget ClassificationTarget(const QString &sGlobalName, TClassificacaoConf &list, const QStringList &vAliases)
{
    return {sGlobalName, QStringLiteral("vClassificacao"), ListColumns(vAliases), ListLayout::ColumnRow,
            &list.nTotalClassificacao, &list.vClassificacao};
}

// The statement orders by the queue's link and the classification only: the
// subclassifications of one classification come in whatever order the server
// picks, which may differ from one login to the next. They follow the order of
// their own link to the classification.
void OrderSubclassificationsByLink(TClassificacaoConf &list)
{
    // Places of FilaCod, ClassificacaoCod and HasClassificacaoCod in ClassificationColumns.
    constexpr int nQueue = 0, nClassification = 1, nLink = 26;
    TBidimensionalStringArray &vTable = list.vClassificacao;
    // A table without the link column, such as one with no columns at all, is left alone; the
    // indexing below would otherwise run past its end.
    if (vTable.size() <= nLink)
        return;
    const qsizetype nRows = vTable[nLink].size();
    // A row is spread over all the columns, so the sort moves row numbers instead of cells. vOrder
    // starts as 0, 1, 2 and so on, and ends up holding, for each new place, the old row that
    // belongs there.
    std::vector<qsizetype> vOrder(static_cast<size_t>(nRows));
    std::iota(vOrder.begin(), vOrder.end(), 0);
    // The queue is compared too, since the same classification may be linked to several queues and
    // each of them has its own run of rows.
    const auto sameGroup = [&vTable](qsizetype a, qsizetype b) {
        return vTable[nQueue][a] == vTable[nQueue][b] && vTable[nClassification][a] == vTable[nClassification][b];
    };
    // Takes one run of neighbouring rows with the same queue and classification at a time and
    // sorts inside it only, so the order of the runs stays as the statement gave it. The first row
    // of a run matches itself, so last moves on by at least one and the loop ends.
    for (auto first = vOrder.begin(); first != vOrder.end();) {
        auto last = std::find_if(first, vOrder.end(), [&](qsizetype n) { return !sameGroup(*first, n); });
        std::stable_sort(first, last, [&vTable](qsizetype a, qsizetype b) {
            // Link codes are compared as numbers: 9 comes before 10, while as text "10" would come
            // first. Text that is not a number counts as 0, and equal codes keep the order in
            // which the server sent them.
            return vTable[nLink][a].toLongLong() < vTable[nLink][b].toLongLong();
        });
        first = last;
    }
    // The same order is applied to every column, which keeps the cells of a row together. If one
    // run has the links 12, 7, 9, its order becomes 1, 2, 0 and the links read 7, 9, 12. value()
    // puts an empty text where a column is shorter than the link column.
    for (QStringList &vColumn : vTable) {
        QStringList vSorted;
        vSorted.reserve(vColumn.size());
        for (qsizetype nRow : vOrder)
            vSorted.append(vColumn.value(nRow));
        vColumn = vSorted;
    }
}

} // namespace

namespace THelperSQL {

QString SetSQLFilasPorUsuarioConf(const QString &sAgenteCod, int nEmpresaCod)
{
    // The named parameters go to BuildStatement beside the lambda; the text itself takes its
    // values from the captured arguments. A new argument therefore has to be added in both places.
    return BuildStatement(QStringLiteral("SetSQLFilasPorUsuarioConf"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}},
                          [&] {
        return QueueStatement(agentPlace8, QStringLiteral("tovi_work_colaborador_has_fila"), nEmpresaCod,
                              QStringLiteral(" and has.tovi_work_colaborador_conf_id = ") + SqlQuote::text(sAgenteCod));
    });
}

int GetFilasPorUsuarioConf(const QString &sAgenteCod, int nEquipeCod, int nEmpresaCod)
{
    // Starts from the statement's own columns, with ColaboradorCod at place 8, and then replaces
    // that one place. The number must follow any change in the order of QueueColumns.
    std::vector<ListColumn> vColumns = QueueListColumns(agentPlace8);
    // The membership's agent is not kept: column 8 carries the caller's team.
    vColumns[8] = {QStringLiteral("EquipeCod"), [sTeam = QString::number(nEquipeCod)](const QStringList &) {
                       // Ignores the row it is given and returns the text made once from the
                       // argument: with nEquipeCod 5, place 8 reads "5" in each row.
                       return sTeam;
                   }};
    const ListTarget target{QStringLiteral("MyFilaPorUsuarioConf"), QStringLiteral("vFilaUsuarioConf"),
                            std::move(vColumns), ListLayout::ColumnRow, &MyFilaPorUsuarioConf.nTotalFilaUsuario,
                            &MyFilaPorUsuarioConf.vFilaUsuarioConf};
    return ReadList({QStringLiteral("GetFilasPorUsuarioConf"),
                     [&] { return SetSQLFilasPorUsuarioConf(sAgenteCod, nEmpresaCod); }},
                    target);
}

QString SetSQLFilasPorEquipeConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLFilasPorEquipeConf"), CompanyParameter(nEmpresaCod), [&] {
        // With no agent condition the links of all the company's teams come in one list. A queue
        // linked to three teams takes three rows, told apart by EquipeCod at place 8.
        return QueueStatement(teamPlace8, QStringLiteral("tovi_work_equipe_has_fila"), nEmpresaCod, QString());
    });
}

int GetFilasPorEquipeConf(int nEmpresaCod)
{
    const ListTarget target{QStringLiteral("MyFilaPorEquipeConf"), QStringLiteral("vFilaEquipeConf"),
                            QueueListColumns(teamPlace8), ListLayout::ColumnRow,
                            &MyFilaPorEquipeConf.nTotalFilaEquipe, &MyFilaPorEquipeConf.vFilaEquipeConf};
    return ReadList({QStringLiteral("GetFilasPorEquipeConf"), [=] { return SetSQLFilasPorEquipeConf(nEmpresaCod); }},
                    target);
}

QString SetSQLClassificacaoConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLClassificacaoConf"), CompanyParameter(nEmpresaCod), [&] {
        // Starts from the link between queue and classification, so rows multiply: a
        // classification linked to two queues and holding three subclassifications gives six rows.
        // All four active flags must be set, which also drops a classification without any
        // subclassification, as its has.active is null.
        return QStringLiteral("select ") + SelectList(ClassificationColumns()) +
               QStringLiteral(" from tovi_pabx_serv_fila_universal_has_classificacao as fil"
                              " left join tovi_pabx_serv_fila_universal_classificacao_conf as cla"
                              " on fil.tovi_pabx_serv_fila_universal_classificacao_conf_id = cla.id") +
               sClassificationJoins + QStringLiteral(" where cla.tovi_call_empresa_conf_id = ") +
               SqlQuote::integer(nEmpresaCod) + QStringLiteral(" and cla.active = ") + QuotedYes() +
               QStringLiteral(" and has.active = ") + QuotedYes() + QStringLiteral(" and sub.active = ") + QuotedYes() +
               QStringLiteral(" and fil.active = ") + QuotedYes() + QStringLiteral(" order by fil.id, cla.id;");
    });
}

int GetClassificacaoConf(int nEmpresaCod)
{
    const int nCode =
        ReadList({QStringLiteral("GetClassificacaoConf"), [=] { return SetSQLClassificacaoConf(nEmpresaCod); }},
                 ClassificationTarget(QStringLiteral("MyClassificacaoConf"), MyClassificacaoConf,
                                      Aliases(ClassificationColumns())));
    // The order is touched only when the read returned 0; after another code the table stays as
    // ReadList left it.
    if (nCode == 0)
        OrderSubclassificationsByLink(MyClassificacaoConf);
    return nCode;
}

QString SetSQLClassificacaoConfForHistory(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLClassificacaoConfForHistory"), CompanyParameter(nEmpresaCod), [&] {
        // Starts from the classification itself, without the queues, so a row stands for one pair
        // of classification and subclassification. As only the company is tested, inactive entries
        // are kept, and a classification without subclassifications stays as one row with null sub
        // columns.
        return QStringLiteral("select ") + SelectList(vHistoryColumns) +
               QStringLiteral(" from tovi_pabx_serv_fila_universal_classificacao_conf as cla") + sClassificationJoins +
               QStringLiteral(" where cla.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by cla.id;");
    });
}

int GetClassificacaoConfForHistory(int nEmpresaCod)
{
    // This list is not reordered: it has six columns and no link code to sort by, so the order
    // inside one classification is the server's.
    return ReadList({QStringLiteral("GetClassificacaoConfForHistory"),
                     [=] { return SetSQLClassificacaoConfForHistory(nEmpresaCod); }},
                    ClassificationTarget(QStringLiteral("MyClassificacaoConfForHistory"), MyClassificacaoConfForHistory,
                                         Aliases(vHistoryColumns)));
}

} // namespace THelperSQL
