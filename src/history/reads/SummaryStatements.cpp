/*
 * Writes the statements for an agent's daily counters and lists of services, and starts the
 * threads that read them on the replica. A counter statement is composed here from shared
 * fragments and gives one grouped row, whose aliases are the names SummaryFigures looks up. A
 * services statement comes from the channel's hook, which also names the columns the thread
 * copies. In both cases a Get function passes its SetSQL function along as the builder, together
 * with a factory for the thread.
 */
#include "history/reads/SummaryStatements.h"

#include "config/statements/StatementBuilder.h"
#include "core/util/sql/SqlQuote.h"
#include "history/reads/SummaryReadThreads.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <stdexcept>

namespace {

// Names and raw values handed to BuildStatement beside the builder. The builders take their values
// from the scope itself, where the day and the ids are checked or converted on their way into the
// text.
QList<SqlParameter> SummaryParameters(const THistoryReadScope &scope)
{
    return {{QStringLiteral("nEmpresaCod"), QString::number(scope.nEmpresaCod)},
            {QStringLiteral("sAgenteCod"), scope.sAgenteCod},
            {QStringLiteral("sData"), scope.sData}};
}

// The four columns of one direction: its count, its talk time (when the
// channel has one), its last service as Unix seconds and the seconds since
// it. A direction without services gives 0 for the last two.
QString DirectionColumns(const QString &sWord, const QString &sSide, const QString &sWhen, const QString &sAnswered,
                         const QString &sTalk, const QString &sAt)
{
    // The count and talk-time aliases take the plural and no channel word; the other two take the
    // side as given, with the channel's word. SummaryFigures forms the names by the same rule.
    const QString sCounted = sSide == QLatin1String("ativa") ? QStringLiteral("ativas") : QStringLiteral("recebidas");
    // Rows outside the condition become null, which max skips: with a matching row at 09:00 and
    // another row at 11:00 the last service is 09:00. If no row matches, the result is null and
    // the coalesce below makes it 0.
    const QString sLast = QStringLiteral("max(if(") + sWhen + QStringLiteral(", ") + sAt + QStringLiteral(", null))");
    // The condition is pasted in without parentheses and joined to the answered test with "and"
    // further down, so one that contains "or" has to bring its own.
    QString sColumns = QStringLiteral("sum(if(") + sWhen + QStringLiteral(", 1, 0)) as indicador_") + sCounted;
    // Talk time is summed over the answered rows, while the count takes in the unanswered ones
    // too. The average made from them later is thus per service, not per answered service.
    if (!sTalk.isEmpty())
        sColumns += QStringLiteral(", coalesce(sum(if(") + sWhen + QStringLiteral(" and ") + sAnswered +
                    QStringLiteral(", ") + sTalk + QStringLiteral(", 0)), 0) as indicador_tempo_falado_") + sCounted;
    // Seconds counted without the time type's 838-hour ceiling: a day weeks back still measures right.
    return sColumns + QStringLiteral(", coalesce(unix_timestamp(") + sLast + QStringLiteral("), 0) as indicador_ultima_") +
           sWord + QLatin1Char('_') + sSide + QStringLiteral("_timestamp, coalesce(timestampdiff(second, ") + sLast +
           QStringLiteral(", now()), 0) as indicador_tempo_desde_ultima_") + sWord + QLatin1Char('_') + sSide;
}

// The agent's rows of the company and day; the ids are numbers, written from integers.
QString AgentOfCompanyOnDay(const QString &sDayColumn, const THistoryReadScope &scope)
{
    // The caller's text must end in "where " or "and " and use the aliases c and h, since the
    // company is tested on c and the agent on h. The group clause means that an agent without
    // matching rows gets no row at all, where a bare aggregate would give one. The semicolon ends
    // the statement, so nothing can follow this fragment.
    return sDayColumn + QStringLiteral(" = ") + SqlQuote::text(HistoryDay(scope.sData)) +
           QStringLiteral(" and c.tovi_call_empresa_conf_id = ") + SqlQuote::integer(scope.nEmpresaCod) +
           QStringLiteral(" and h.tovi_work_colaborador_conf_id = ") + SqlQuote::integer(scope.sAgenteCod) +
           QStringLiteral(" group by h.tovi_work_colaborador_conf_id;");
}

// The days come from the two arguments and not from scope.sData, so a list can span several days
// while the counters cover one. Each date is checked on its own; their order is not compared here.
TCustomerHistoryRequest AgentDays(const THistoryReadScope &scope, const QString &sDateBegin, const QString &sDateEnd)
{
    TCustomerHistoryRequest request;
    request.bUsingFilter = true;
    request.sDateBegin = HistoryDay(sDateBegin);
    request.sDateEnd = HistoryDay(sDateEnd);
    request.sAgenteCod = SqlQuote::integer(scope.sAgenteCod);
    return request;
}

QString ServicesText(const TServiceListStatement &statement, const THistoryReadScope &scope, const QString &sDateBegin,
                     const QString &sDateEnd)
{
    // Tested before the hook is used, since a build may come without this statement. The exception
    // leaves through the builder, so no text is produced.
    if (!statement)
        throw std::logic_error("the customer-history statement is not part of this build");
    // Zero passes; what it means is up to the hook's statement.
    if (scope.nDefaultLimit < 0)
        throw std::invalid_argument("negative row limit");
    return statement.Text(scope.nEmpresaCod, AgentDays(scope, sDateBegin, sDateEnd), scope.nDefaultLimit);
}

// Constructing the thread already supersedes the channel's previous read, so this is left to the
// factory and does not happen here.
int StartCounters(const QString &sRoutine, const std::function<QString()> &build, SummaryFigures::TChannel tChannel)
{
    return StartQueryThread(sRoutine, build, TARGET_DATABASE_SLAVE,
                            [tChannel]() -> TRunQuerySQLReadThread * { return new TSummaryCounterThread(tChannel); });
}

// The factory holds the hook by reference, so the hook must still exist when the factory runs. Its
// columns are asked for at that point and fix the order of the values in a copied row.
int StartServices(const QString &sRoutine, const std::function<QString()> &build, const TServiceListStatement &statement,
                  SummaryFigures::TChannel tChannel)
{
    return StartQueryThread(sRoutine, build, TARGET_DATABASE_SLAVE, [&statement, tChannel]() -> TRunQuerySQLReadThread * {
        return new TSummaryServicesThread(tChannel, statement.Columns());
    });
}

} // namespace

namespace THelperSQL {

// Incoming calls are counted over actions 1 to 9, but talk time is added for actions 1 and 2
// alone: rows with action 1 and 90 seconds, action 2 and 30 seconds, and action 5 give a count of
// 3, a talk time of 120 and later an average of 40. Day and time both come from the control table
// c, and calls that have not ended are left out by has_call_ended.
QString SetSQLGetSummaryHistoryCall(const THistoryReadScope &scope)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryHistoryCall"), SummaryParameters(scope), [&] {
        const QString sWord = QStringLiteral("ligacao");
        return QStringLiteral("select h.tovi_work_colaborador_conf_id as agente_id, ") +
               DirectionColumns(sWord, QStringLiteral("recebida"), QStringLiteral("h.call_action between 1 and 9"),
                                QStringLiteral("h.call_action in (1, 2)"), QStringLiteral("h.call_answered_duration"),
                                QStringLiteral("c.datahora")) +
               QStringLiteral(", ") +
               DirectionColumns(sWord, QStringLiteral("ativa"), QStringLiteral("(c.class = 2 and h.is_first_hist = 1)"),
                                QStringLiteral("h.call_action in (10, 17)"), QStringLiteral("h.call_answered_duration"),
                                QStringLiteral("c.datahora")) +
               QStringLiteral(" from tovi_core_contatos_ctrl c "
                              "join tovi_core_contatos_hist h on h.tovi_core_contatos_ctrl_id = c.id "
                              "where c.canal = 1 and h.has_call_ended = 1 and ") +
               AgentOfCompanyOnDay(QStringLiteral("c.data"), scope);
    });
}

// Unlike the calls, day and time come from the history table h. Both directions use the same
// answered test and differ just in h.tipo. The column is_queue_time_answered is summed as the talk
// time, although its name reads like a flag.
QString SetSQLGetSummaryHistoryChat(const THistoryReadScope &scope)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryHistoryChat"), SummaryParameters(scope), [&] {
        const QString sWord = QStringLiteral("chat");
        return QStringLiteral("select h.tovi_work_colaborador_conf_id as agente_id, ") +
               DirectionColumns(sWord, QStringLiteral("recebida"), QStringLiteral("h.tipo in (0, 1)"),
                                QStringLiteral("h.is_queue_connect_act = 1"), QStringLiteral("h.is_queue_time_answered"),
                                QStringLiteral("h.datahora")) +
               QStringLiteral(", ") +
               DirectionColumns(sWord, QStringLiteral("ativa"), QStringLiteral("h.tipo = 2"),
                                QStringLiteral("h.is_queue_connect_act = 1"), QStringLiteral("h.is_queue_time_answered"),
                                QStringLiteral("h.datahora")) +
               QStringLiteral(" from tovi_core_contatos_chat_ctrl c "
                              "join tovi_core_contatos_chat_hist h on h.tovi_core_contatos_chat_ctrl_id = c.id where ") +
               AgentOfCompanyOnDay(QStringLiteral("h.data"), scope);
    });
}

// Without talk time the two empty arguments make DirectionColumns leave that column out, and the
// figures read it as 0. The join column is tovi_core_contatos_ctrl_msg_id, with its words in
// another order than in the table name tovi_core_contatos_msg_ctrl.
QString SetSQLGetSummaryHistoryOfflineMessage(const THistoryReadScope &scope)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryHistoryOfflineMessage"), SummaryParameters(scope), [&] {
        const QString sWord = QStringLiteral("mensagem");
        // Shared by the three flag counters and the incoming count, so none of the three can
        // exceed the number of incoming messages.
        const QString sIncoming = QStringLiteral("h.tipo = 1");
        // The message flags are stored as "Y" or "1".
        const auto flagged = [&sIncoming](const char *sFlag, const char *sAs) {
            // The fragment ends in a comma, so another column has to follow it; the incoming
            // direction's columns do.
            return QStringLiteral("sum(if(") + sIncoming + QStringLiteral(" and h.") + QLatin1String(sFlag) +
                   QStringLiteral(" in ('1', 'Y'), 1, 0)) as ") + QLatin1String(sAs) + QStringLiteral(", ");
        };
        return QStringLiteral("select h.tovi_work_colaborador_conf_id as agente_id, ") +
               flagged("is_read", "indicador_lidas") + flagged("is_replied", "indicador_respondidas") +
               flagged("is_forwarded", "indicador_encaminhadas") +
               DirectionColumns(sWord, QStringLiteral("recebida"), sIncoming, QString(), QString(),
                                QStringLiteral("h.datahora")) +
               QStringLiteral(", ") +
               DirectionColumns(sWord, QStringLiteral("ativa"), QStringLiteral("h.tipo = 2"), QString(), QString(),
                                QStringLiteral("h.datahora")) +
               QStringLiteral(" from tovi_core_contatos_msg_ctrl c "
                              "join tovi_core_contatos_msg_hist h on h.tovi_core_contatos_ctrl_msg_id = c.id where ") +
               AgentOfCompanyOnDay(QStringLiteral("h.data"), scope);
    });
}

// The builder borrows scope by reference, so it has to run before this function returns. The
// thread itself receives the channel and no reference to the scope.
int GetSummaryHistoryCall(const THistoryReadScope &scope)
{
    return StartCounters(QStringLiteral("GetSummaryHistoryCall"), [&] { return SetSQLGetSummaryHistoryCall(scope); },
                         SummaryFigures::TChannel::Call);
}

// The channel must be the one the statement was written for. With Call here the counts would still
// arrive, as their aliases carry no channel word, but the dates and elapsed times would be looked
// up under "ligacao" and read as 0.
int GetSummaryHistoryChat(const THistoryReadScope &scope)
{
    return StartCounters(QStringLiteral("GetSummaryHistoryChat"), [&] { return SetSQLGetSummaryHistoryChat(scope); },
                         SummaryFigures::TChannel::Chat);
}

// The channel also decides which record is written, and this one has the fields for the read,
// replied and forwarded counters.
int GetSummaryHistoryOfflineMessage(const THistoryReadScope &scope)
{
    return StartCounters(QStringLiteral("GetSummaryHistoryOfflineMessage"),
                         [&] { return SetSQLGetSummaryHistoryOfflineMessage(scope); },
                         SummaryFigures::TChannel::OfflineMessage);
}

// The hook is looked up inside the builder, so a statement missing from the build throws there and
// not before BuildStatement is entered.
QString SetSQLGetSummaryServicesHistoryCall(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryServicesHistoryCall"), SummaryParameters(scope), [&] {
        return ServicesText(CurrentServiceListStatementHooks().Call, scope, sDateBegin, sDateEnd);
    });
}

// The range goes to the hook's statement alone; the parameters given to BuildStatement carry the
// scope's day.
QString SetSQLGetSummaryServicesHistoryChat(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryServicesHistoryChat"), SummaryParameters(scope), [&] {
        return ServicesText(CurrentServiceListStatementHooks().Chat, scope, sDateBegin, sDateEnd);
    });
}

// Uses the offline-message hook; the date and limit checks are the ones shared through
// ServicesText.
QString SetSQLGetSummaryServicesHistoryOfflineMessage(const THistoryReadScope &scope, const QString &sDateBegin,
                                                      const QString &sDateEnd)
{
    return BuildStatement(QStringLiteral("SetSQLGetSummaryServicesHistoryOfflineMessage"), SummaryParameters(scope), [&] {
        return ServicesText(CurrentServiceListStatementHooks().OfflineMessage, scope, sDateBegin, sDateEnd);
    });
}

// The hook serves twice: its text through the builder and its columns through the factory. Both
// have to come from the same channel, or the thread would look for columns the statement does not
// select.
int GetSummaryServicesHistoryCall(const THistoryReadScope &scope, const QString &sDateBegin, const QString &sDateEnd)
{
    return StartServices(QStringLiteral("GetSummaryServicesHistoryCall"),
                         [&] { return SetSQLGetSummaryServicesHistoryCall(scope, sDateBegin, sDateEnd); },
                         CurrentServiceListStatementHooks().Call, SummaryFigures::TChannel::Call);
}

// The scope and both dates are borrowed by the builder, so the caller's strings need to last for
// this call and no longer.
int GetSummaryServicesHistoryChat(const THistoryReadScope &scope, const QString &sDateBegin, const QString &sDateEnd)
{
    return StartServices(QStringLiteral("GetSummaryServicesHistoryChat"),
                         [&] { return SetSQLGetSummaryServicesHistoryChat(scope, sDateBegin, sDateEnd); },
                         CurrentServiceListStatementHooks().Chat, SummaryFigures::TChannel::Chat);
}

// The channel passed last selects the list that is filled and the Row function that lays it out on
// delivery, so it has to agree with the hook before it.
int GetSummaryServicesHistoryOfflineMessage(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd)
{
    return StartServices(QStringLiteral("GetSummaryServicesHistoryOfflineMessage"),
                         [&] { return SetSQLGetSummaryServicesHistoryOfflineMessage(scope, sDateBegin, sDateEnd); },
                         CurrentServiceListStatementHooks().OfflineMessage, SummaryFigures::TChannel::OfflineMessage);
}

} // namespace THelperSQL
