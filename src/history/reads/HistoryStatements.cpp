/*
 * Builds the SQL text of the agent's history lists and starts a read thread for each. A Get
 * function wraps its SetSQL builder in a lambda and passes it to Start with the list's kind, which
 * decides the record and the columns the thread will use. The column aliases written here must
 * therefore match the names in THistoryReadThread::Columns. Values from the scope enter the text
 * through the quoting helpers, and a bad day or a negative limit throws while the text is being
 * built. The call history differs: its text comes from a hook, and its request is checked before a
 * read starts.
 */
#include "history/reads/HistoryStatements.h"

#include "config/statements/StatementBuilder.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/log/Logger.h"
#include "core/records/CustomerHistoryRecords.h"
#include "history/reads/HistoryReadThread.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QDate>

#include <stdexcept>

// The text is parsed and written again from the parsed date, so nothing but a real calendar day
// gets through. A 30 February, an empty text or a day with a time after it throws
// std::invalid_argument.
QString HistoryDay(const QString &sData)
{
    const QDate day = QDate::fromString(sData, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw std::invalid_argument("invalid day");
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {

// Checks the day and quotes it as an SQL text, ready to stand after an equals sign.
QString Day(const QString &sData)
{
    return SqlQuote::text(HistoryDay(sData));
}

// Zero is accepted and makes a statement that returns no rows; a negative number throws, since the
// limit clause takes none.
QString Limit(int nLimit)
{
    if (nLimit < 0)
        throw std::invalid_argument("negative row limit");
    return SqlQuote::integer(nLimit);
}

// Names and raw values of the scope, handed to BuildStatement beside the text. They are not the
// quoted forms the SQL carries. bLimit is true for the statements that end in a limit and false
// for the pause lists, which have none. RNA and NPS make their own lists, because their tables are
// not filtered by company.
QList<SqlParameter> Parameters(const THistoryReadScope &scope, bool bLimit)
{
    QList<SqlParameter> v{{QStringLiteral("nEmpresaCod"), QString::number(scope.nEmpresaCod)},
                          {QStringLiteral("sAgenteCod"), scope.sAgenteCod},
                          {QStringLiteral("sData"), scope.sData}};
    if (bLimit)
        v.append({QStringLiteral("nDefaultLimit"), QString::number(scope.nDefaultLimit)});
    return v;
}

// The agent's rows of the day in a table aliased sAlias.
QString AgentDay(const QString &sAlias, const THistoryReadScope &scope)
{
    // The agent's code is a number: a text compared with it would match by its leading digits.
    return sAlias + QStringLiteral(".tovi_call_empresa_conf_id = ") + SqlQuote::integer(scope.nEmpresaCod) +
           QStringLiteral(" and ") + sAlias + QStringLiteral(".tovi_work_colaborador_conf_id = ") +
           SqlQuote::integer(scope.sAgenteCod) + QStringLiteral(" and ") + sAlias + QStringLiteral(".data = ") +
           Day(scope.sData);
}

QString PauseList(const QString &sRoutine, const THistoryReadScope &scope, const QString &sKind)
{
    // Serves both pause lists; sKind is the one filter in which they differ, S or M. The rows run
    // from the day's first pause to its last, and pauses that start together are ordered by
    // description.
    return BuildStatement(sRoutine, Parameters(scope, false), [&] {
        // Just the function's name in the SQL dialect in use. The argument in brackets is added
        // below, so the text must continue with an opening bracket straight after it.
        const QString sSeconds = SqlDialect(SqlDialectRow::TimeToSecName);
        return QStringLiteral("select p.id as Codigo, p.descricao as Descricao, "
                              "date_format(h.pause, '%d/%m/%Y %H:%i') as inicio, "
                              "date_format(h.unpause, '%d/%m/%Y %H:%i') as fim, "
                              "if(p.tipo = 'M', 'Manual', 'Sistemica') as tipo, "
                              "if(p.nr17 = 'Y', 'Sim', 'Não') as nr_17, ") +
               sSeconds + QStringLiteral("(h.duracao) as duracao_registrada "
                                         "from tovi_rept_work_colaborador_pausa_consolidado_hist h "
                                         "join tovi_call_operacao_pausa_conf p on h.tovi_call_operacao_pausa_conf_id = p.id "
                                         "where p.tipo = ") +
               SqlQuote::text(sKind) + QStringLiteral(" and ") + AgentDay(QStringLiteral("h"), scope) +
               QStringLiteral(" order by h.pause asc, p.descricao asc");
    });
}

// The agent's rows of the day in a table without a company column.
QString AgentOnly(const QString &sAlias, const THistoryReadScope &scope)
{
    // Used for the ringing calls and the form answers. Since no company narrows these rows, the
    // agent's code and the day alone select them.
    return sAlias + QStringLiteral(".tovi_work_colaborador_conf_id = ") + SqlQuote::integer(scope.sAgenteCod) +
           QStringLiteral(" and ") + sAlias + QStringLiteral(".data = ") + Day(scope.sData);
}

// The twenty question and answer pairs of a form, question first.
QString FormPairs()
{
    // For 1 the loop adds "h.perg01, h.resp01, " and it ends at 20, making forty columns. The text
    // closes with a comma and a space, so the caller must put another column straight after it.
    QString sPairs;
    for (int n = 1; n <= 20; ++n) {
        // Two digits with a leading zero, as the table's columns are named: 3 gives 03. Columns
        // builds the same names for the reader, and the two loops must keep the same range.
        const QString sNumber = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        sPairs += QStringLiteral("h.perg") + sNumber + QStringLiteral(", h.resp") + sNumber + QStringLiteral(", ");
    }
    return sPairs;
}

// All the lists read from the same target database. The list's kind is captured by value, so the
// factory does not depend on this call's arguments. Creating the thread also takes its read
// number, which makes earlier reads of that list obsolete.
int Start(const QString &sRoutine, const std::function<QString()> &build, THistoryList tList)
{
    return StartQueryThread(sRoutine, build, TARGET_DATABASE_SLAVE,
                            [tList]() -> TRunQuerySQLReadThread * { return new THistoryReadThread(tList); });
}

} // namespace

namespace THelperSQL {

QString SetSQLGetRNAHistory(const THistoryReadScope &scope, const QString &sTelefone)
{
    // The phone filter is part of this list even when it is blank and adds nothing to the
    // statement.
    const QList<SqlParameter> vParameters{{QStringLiteral("sAgenteCod"), scope.sAgenteCod},
                                          {QStringLiteral("sData"), scope.sData},
                                          {QStringLiteral("sTelefone"), sTelefone},
                                          {QStringLiteral("nDefaultLimit"), QString::number(scope.nDefaultLimit)}};
    // If a call has three history rows and only the second has call_action 1, the status is
    // Atendida and the agent is the second row's. If none has it, the status is Não Atendida and
    // the highest agent code among the rows is taken. The left join keeps a ringing call with no
    // history row at all: it reads Não Atendida, with a null agent.
    return BuildStatement(QStringLiteral("SetSQLGetRNAHistory"), vParameters, [&] {
        // One row per ringing call, however many history rows share its linked
        // id; every column is an aggregate, as strict servers demand. The call
        // counts as answered when any of them was, and by that row's agent.
        QString sText = QStringLiteral(
            "select min(r.id) as Codigo, "
            "concat(date_format(min(r.data), '%d/%m/%Y'), ' ', date_format(min(r.hora), '%H:%i')) as Data, "
            "min(r.telefone) as Telefone, if(min(r.is_tipo) = 0, 'Sistema', 'Agente') as Rejeicao, "
            "if(max(h.call_action = 1), 'Atendida', 'Não Atendida') as Status, "
            "coalesce(max(if(h.call_action = 1, h.tovi_work_colaborador_conf_id, null)), "
            "max(h.tovi_work_colaborador_conf_id)) as AtendidaPor "
            "from tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist r "
            "left join tovi_core_contatos_hist h on h.telefone = r.telefone and h.is_cdr_linkedid = r.linkedid "
            "where ") + AgentOnly(QStringLiteral("r"), scope);
        // A blank phone adds no condition, so every number of the day is listed. Otherwise the
        // number matches wherever the typed text occurs in it.
        if (!sTelefone.trimmed().isEmpty())
            sText += QStringLiteral(" and r.telefone like ") + ContainsPattern(sTelefone);
        // The limit is applied after the grouping, so it counts ringing calls and not the history
        // rows joined to them.
        return sText + QStringLiteral(" group by r.linkedid limit ") + Limit(scope.nDefaultLimit) + QLatin1Char(';');
    });
}

// Lists the forms the agent filled in on the day, each with its twenty questions and answers in
// one row. The agent is selected as a code; the name is added when the rows are delivered.
QString SetSQLGetNPSHistory(const THistoryReadScope &scope)
{
    const QList<SqlParameter> vParameters{{QStringLiteral("sAgenteCod"), scope.sAgenteCod},
                                          {QStringLiteral("sData"), scope.sData},
                                          {QStringLiteral("nDefaultLimit"), QString::number(scope.nDefaultLimit)}};
    return BuildStatement(QStringLiteral("SetSQLGetNPSHistory"), vParameters, [&] {
        // TipoDesc depends on the kind of form target: CONTACT looks in the customers, LEAD in the
        // mailing list, and anything else gives an empty text. The left join keeps an answer whose
        // form is no longer in the forms table, with null description and URL. Ordering by
        // datahora before the limit keeps the day's earliest answers when there are more than it
        // allows.
        return QStringLiteral("select h.id as Codigo, h.datahora, h.data, h.hora, ") + FormPairs() +
               QStringLiteral("h.tipo as Tipo, h.tipo_id as TipoCod, "
                              "case h.tipo "
                              "when 'CONTACT' then (select cli.descricao01 from tovi_vcrm_cliente_conf cli "
                              "where cli.id = h.tipo_id limit 1) "
                              "when 'LEAD' then (select l.nome from tovi_disc_mailing_new_list l "
                              "where l.id = h.tipo_id limit 1) "
                              "else '' end as TipoDesc, "
                              "h.tovi_form_steps_id, h.tovi_form_conf_id as FormCod, f.descricao as FormDesc, "
                              "f.url as FormURL, h.tovi_work_colaborador_conf_id as AgenteCod "
                              "from tovi_form_hist h left join tovi_form_conf f on h.tovi_form_conf_id = f.id "
                              "where ") +
               AgentOnly(QStringLiteral("h"), scope) + QStringLiteral(" order by h.datahora limit ") +
               Limit(scope.nDefaultLimit) + QLatin1Char(';');
    });
}

// One row per login of the day, with three ways of measuring time: the stored duration, an
// estimate from the login to its end, and two totals for the day. The totals come from subselects
// that do not depend on the outer row, so each row repeats the same two values.
QString SetSQLGetLoginHistory(const THistoryReadScope &scope)
{
    return BuildStatement(QStringLiteral("SetSQLGetLoginHistory"), Parameters(scope, true), [&] {
        const QString sSeconds = SqlDialect(SqlDialectRow::TimeToSecName);
        // Written for the alias l and used in both of the day's subselects. The outer select
        // filters the same table under lh, so it needs its own condition.
        const QString sDay = AgentDay(QStringLiteral("l"), scope);
        // A login without a logout (the zero date) ran until the agent's next
        // login, or runs still when there is none: it counts to that moment
        // or to now, in its estimated duration and in the day's interval. The
        // confirmed time adds every login of the day, not only the rows the
        // limit lets through. An open login has no logout to show: its zero
        // date reads blank.
        const auto end = [](const QString &t) {
            // A login at 08:00 with no logout, followed by another at 13:00, ends at 13:00 and is
            // estimated at 18000 seconds. The search for the next login has no day filter, so it
            // may find one on a later day. The alias is a parameter because the expression is
            // needed for the outer row and for the day's subselect.
            return QStringLiteral("IF(") + t +
                   QStringLiteral(".logout = '0000-00-00 00:00:00', COALESCE((select MIN(n.login) from "
                                  "tovi_rept_work_colaborador_login_consolidado_hist n where "
                                  "n.tovi_work_colaborador_conf_id = ") +
                   t + QStringLiteral(".tovi_work_colaborador_conf_id and n.login > ") + t +
                   QStringLiteral(".login), NOW()), ") + t + QStringLiteral(".logout)");
        };
        // With logins from 08:00 to 12:00 and from 13:00 to 17:00, the interval is 32400 seconds,
        // as it includes the hour between them. The confirmed time adds the stored durations,
        // 28800 if those match the clock times.
        return QStringLiteral("select lh.tovi_work_colaborador_conf_id as Codigo, "
                              "date_format(lh.login, '%d/%m/%Y') as login_data, "
                              "date_format(lh.login, '%H:%i') as login_hora, "
                              "IF(lh.logout = '0000-00-00 00:00:00', '', date_format(lh.logout, '%d/%m/%Y')) "
                              "as logout_data, "
                              "IF(lh.logout = '0000-00-00 00:00:00', '', date_format(lh.logout, '%H:%i')) "
                              "as logout_hora, ") +
               sSeconds + QStringLiteral("(lh.duracao) as duracao_registrada, ") + sSeconds +
               QStringLiteral("(timediff(") + end(QStringLiteral("lh")) +
               QStringLiteral(", lh.login)) as duracao_estimada, (select TIME_TO_SEC(TIMEDIFF(MAX(") +
               end(QStringLiteral("l")) +
               QStringLiteral("), MIN(l.login))) from tovi_rept_work_colaborador_login_consolidado_hist l where ") +
               sDay + QStringLiteral(") as intervalo_entre_primeiro_e_ultimo_login, (select SUM(") + sSeconds +
               QStringLiteral("(l.duracao)) from tovi_rept_work_colaborador_login_consolidado_hist l where ") + sDay +
               QStringLiteral(") as duracao_confirmada "
                              "from tovi_rept_work_colaborador_login_consolidado_hist lh where ") +
               AgentDay(QStringLiteral("lh"), scope) + QStringLiteral(" order by lh.login asc limit ") +
               Limit(scope.nDefaultLimit);
    });
}

// The tables carry no schema name, as every other read: the summary is read
// from the database the connection opened, whatever its name.
QString SetSQLGetPauseHistorySummary(const THistoryReadScope &scope)
{
    // Pauses of one kind are added into a single row: two of 300 and 600 seconds give 900.
    // Grouping on the pause's id as well as its description keeps two kinds with the same
    // description apart. Only rows with active N are counted.
    return BuildStatement(QStringLiteral("SetSQLGetPauseHistorySummary"), Parameters(scope, true), [&] {
        // Every selected column of the pause kind is grouped on, as strict servers demand.
        return QStringLiteral("select h.tovi_work_colaborador_conf_id as agente_id, p.descricao as pausa_descricao, "
                              "SUM(TIME_TO_SEC(h.duracao)) as duracao, if(p.nr17 = 'Y', 'Sim', 'Não') as nr_17 "
                              "from tovi_rept_work_colaborador_pausa_consolidado_hist h "
                              "join tovi_call_operacao_pausa_conf p on h.tovi_call_operacao_pausa_conf_id = p.id "
                              "where h.active = 'N' and ") +
               AgentDay(QStringLiteral("h"), scope) +
               QStringLiteral(" group by h.tovi_work_colaborador_conf_id, p.id, p.descricao, p.nr17"
                              " order by h.tovi_work_colaborador_conf_id, p.descricao limit ") +
               Limit(scope.nDefaultLimit);
    });
}

// Kind S selects the pauses that the list's tipo column shows as Sistemica.
QString SetSQLGetPauseHistorySystemic(const THistoryReadScope &scope)
{
    return PauseList(QStringLiteral("SetSQLGetPauseHistorySystemic"), scope, QStringLiteral("S"));
}

// Kind M selects the pauses that the tipo column shows as Manual.
QString SetSQLGetPauseHistoryManual(const THistoryReadScope &scope)
{
    return PauseList(QStringLiteral("SetSQLGetPauseHistoryManual"), scope, QStringLiteral("M"));
}

// The builder captures the scope and the phone by reference, here and in the Get functions below,
// so it may run only while this call is still in progress.
int GetRNAHistory(const THistoryReadScope &scope, const QString &sTelefone)
{
    return Start(QStringLiteral("GetRNAHistory"), [&] { return SetSQLGetRNAHistory(scope, sTelefone); },
                 THistoryList::RNA);
}

// The list's kind must pair with its builder: it picks the NPS columns, the ten-digit ids and the
// extra name column.
int GetNPSHistory(const THistoryReadScope &scope)
{
    return Start(QStringLiteral("GetNPSHistory"), [&] { return SetSQLGetNPSHistory(scope); }, THistoryList::NPS);
}

// The Login kind makes the reader leave the second column blank for the agent's name.
int GetLoginHistory(const THistoryReadScope &scope)
{
    return Start(QStringLiteral("GetLoginHistory"), [&] { return SetSQLGetLoginHistory(scope); },
                 THistoryList::Login);
}

// The summary has four columns of its own, so its kind cannot be exchanged with those of the two
// detailed pause lists.
int GetPauseHistorySummary(const THistoryReadScope &scope)
{
    return Start(QStringLiteral("GetPauseHistorySummary"), [&] { return SetSQLGetPauseHistorySummary(scope); },
                 THistoryList::PauseSummary);
}

// Shares its columns with the manual list but not its record, so the two can be read side by side.
int GetPauseHistorySystemic(const THistoryReadScope &scope)
{
    return Start(QStringLiteral("GetPauseHistorySystemic"), [&] { return SetSQLGetPauseHistorySystemic(scope); },
                 THistoryList::PauseSystemic);
}

// Has a read counter of its own too: a new systemic search does not supersede this one.
int GetPauseHistoryManual(const THistoryReadScope &scope)
{
    return Start(QStringLiteral("GetPauseHistoryManual"), [&] { return SetSQLGetPauseHistoryManual(scope); },
                 THistoryList::PauseManual);
}

// Returns -1 without starting a thread when the statement is absent or the agent may not make this
// search. In both cases no read number is taken, so an earlier read still under way can deliver
// its rows.
int GetCallHistory(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit)
{
    const TServiceListStatement &call = CurrentServiceListStatementHooks().Call;
    // The hook is tested before it is used, since both the text and the column layout come from
    // it.
    if (!call) {
        WriteLog(QStringLiteral("THelperSQL.GetCallHistory"), LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("The call history statement is not part of this build."));
        return -1;
    }
    // An agent limited to their own calls never reads a wider search, even
    // when the request names no agent at all.
    if (!MyLoginConf.bFoneFiltrarAgenteHistoricoAct &&
        (request.sAgenteCod.trimmed().isEmpty() || request.sAgenteCod.trimmed() != MyLoginConf.sAgenteCod.trimmed()))
        return -1;
    // An agent limited to their own calls gets here only if the request names their code. Codes
    // are compared as trimmed text: spaces around 12 do not matter, but 012 is refused. The hook
    // receives the company, the request and the limit as they came, and lays out the rows again at
    // delivery.
    return Start(QStringLiteral("GetCallHistory"), [&] { return call.Text(nEmpresaCod, request, nDefaultLimit); },
                 THistoryList::Call);
}

} // namespace THelperSQL
