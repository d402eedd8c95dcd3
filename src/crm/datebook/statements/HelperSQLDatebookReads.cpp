/*
 * Writes the datebook's selects for the list, the month, automatic execution and the overlap
 * count, and runs the last of these itself. The three appointment selects share one frame: Select,
 * AppointmentJoins, a condition, an order and End. Select and End must get the same limit, since
 * the dialect decides which of them writes it. The text is put together inside the function given
 * to BuildStatement, so that an id refused by QuotedId ends as an empty statement. The overlap
 * count is left in the shared datebook record and is not returned.
 */
#include "crm/datebook/statements/HelperSQLDatebook.h"

#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/statements/DatebookSqlPieces.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QSqlQuery>

using namespace DatebookSqlPieces;

namespace {

// Opens an appointment select with the row limit in the place right after "select", for a dialect
// that limits there. If SQLRowLimit gives nothing for this place, no extra space is left.
QString Select(int nLimit)
{
    const QString sLimit = TUtil::SQLRowLimit(0, nLimit);
    return QStringLiteral("select ") + (sLimit.isEmpty() ? QString() : sLimit + QLatin1Char(' ')) + AppointmentColumns();
}

// Closes the select, with the limit at the end for a dialect that limits there, and the semicolon.
QString End(int nLimit)
{
    const QString sLimit = TUtil::SQLRowLimit(1, nLimit);
    return (sLimit.isEmpty() ? QString() : QLatin1Char(' ') + sLimit) + QLatin1Char(';');
}

// From the first day of the previous month to the last day of the next.
QString DefaultWindow()
{
    // On 15 May this goes from 1 April to 30 June: back to 1 May and one month less, then the end
    // of the month after the current one.
    if (nDatabaseType == DATABASE_TYPE_MSSQL)
        return QStringLiteral(" and sched.data >= DATEADD(month, -1, DATEFROMPARTS(YEAR(GETDATE()), MONTH(GETDATE()), 1))"
                              " and sched.data <= EOMONTH(GETDATE(), 1)");
    // The same window by another way: 31 May plus a day is 1 June, less two months is 1 April.
    // Counting from a first of the month avoids the shift that months of unequal length would
    // bring.
    return QStringLiteral(" and sched.data >= DATE_ADD(DATE_ADD(LAST_DAY(NOW()), INTERVAL 1 DAY), INTERVAL -2 MONTH)"
                          " and sched.data <= LAST_DAY(DATE_ADD(CURDATE(), INTERVAL 1 MONTH))");
}

// Serves only as a sort key, so it does not matter that one dialect gives seconds and the other a
// time value. The arguments stand in opposite order because DATEDIFF takes the start first and
// timediff the end first; both are positive when the end is later.
QString Duration()
{
    return nDatabaseType == DATABASE_TYPE_MSSQL ? QStringLiteral("DATEDIFF(second, sched.horainicio, sched.horatermino)")
                                                : QStringLiteral("timediff(sched.horatermino, sched.horainicio)");
}

} // namespace

namespace THelperSQL {

QString SetSQLGetDatebookList(const QString &sAgenteCod, const QString &sDateFrom, const QString &sDateTo,
                              const QString &sNotInSchedID, int nCountTabOpen)
{
    return BuildStatement(QStringLiteral("SetSQLGetDatebookList"),
                          {TextParameter("sAgenteCod", sAgenteCod), TextParameter("sDateFrom", sDateFrom),
                           TextParameter("sDateTo", sDateTo), TextParameter("sNotInSchedID", sNotInSchedID),
                           IntegerParameter("nCountTabOpen", nCountTabOpen)},
                          [&] {
        // The caller's count is taken off the 1000 rows: with 12 passed in, at most 988 are read.
        const int nLimit = 1000 - nCountTabOpen;
        QString sSQL = Select(nLimit) + AppointmentJoins() + QStringLiteral(" where ") +
                       AgentInCondition(QStringLiteral("sched.tovi_work_colaborador_conf_id"), sAgenteCod);
        // Left out when blank, as there is then no id to exclude.
        if (!sNotInSchedID.trimmed().isEmpty())
            sSQL += QStringLiteral(" and not ") + SqlIdInCondition(QStringLiteral("sched.id"), sNotInSchedID);
        // Both ends are needed, and both days are included. A single date is ignored and the
        // default window applies.
        if (!sDateFrom.trimmed().isEmpty() && !sDateTo.trimmed().isEmpty())
            sSQL += QStringLiteral(" and sched.data >= ") + SqlQuote::text(sDateFrom) +
                    QStringLiteral(" and sched.data <= ") + SqlQuote::text(sDateTo);
        else
            sSQL += DefaultWindow();
        // Earliest first also decides what the limit cuts: the latest appointments of the window.
        return sSQL + QStringLiteral(" order by sched.data, sched.horainicio asc") + End(nLimit);
    });
}

QString SetSQLGetDatebookMonthList(const QString &sAgenteCod, int nYear, int nMonth)
{
    return BuildStatement(QStringLiteral("SetSQLGetDatebookMonthList"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nYear", nYear),
                           IntegerParameter("nMonth", nMonth)},
                          [&] {
        // The year is tested beside the month, or the same month of other years would come too.
        // The longest appointments come first, so if there are more than 1000 the shortest are
        // dropped.
        return Select(1000) + AppointmentJoins() + QStringLiteral(" where ") +
               AgentInCondition(QStringLiteral("sched.tovi_work_colaborador_conf_id"), sAgenteCod) +
               QStringLiteral(" and MONTH(sched.data) = ") + SqlQuote::integer(nMonth) +
               QStringLiteral(" and YEAR(sched.data) = ") + SqlQuote::integer(nYear) + QStringLiteral(" order by ") +
               Duration() + QStringLiteral(" desc") + End(1000);
    });
}

QString SetSQLGetDatebookAutoExec(const QString &sAgenteCod, bool bExecOldAppointments)
{
    return BuildStatement(QStringLiteral("SetSQLGetDatebookAutoExec"),
                          {TextParameter("sAgenteCod", sAgenteCod),
                           FlagParameter("bExecOldAppointments", bExecOldAppointments)},
                          [&] {
        // Day and time are SQL expressions, so the database's clock decides what is due, not the
        // workstation's.
        const QString sToday = SqlDialect(SqlDialectRow::CurrentDate);
        QString sDue = QStringLiteral("(sched.data = ") + sToday + QStringLiteral(" and sched.horainicio <= ") +
                       SqlDialect(SqlDialectRow::CurrentTime) + QLatin1Char(')');
        // An earlier day counts whatever its hour: at 09:00 today, yesterday's 18:00 appointment
        // is due with this flag and not without it. The added parentheses keep the "or" from
        // escaping the conditions joined before it.
        if (bExecOldAppointments)
            sDue = QStringLiteral("((sched.data < ") + sToday + QStringLiteral(") or ") + sDue + QLatin1Char(')');
        // Takes one agent code, not a list: a comma would make QuotedId throw. The test on
        // executado leaves out appointments already claimed through
        // SetSQLUpdateDatebookAsExecuted. The id as second sort key gives a fixed order among
        // equal priorities.
        return Select(1000) + QStringLiteral(", sched.executado") + AppointmentJoins() +
               QStringLiteral(" where sched.active = ") + QuotedYes() +
               QStringLiteral(" and sched.tovi_work_colaborador_conf_id = ") + QuotedId(sAgenteCod) +
               QStringLiteral(" and sched.tipo = '1' and sched.auto_exec = ") + QuotedYes() +
               QStringLiteral(" and sched.executado = 'N' and ") + sDue +
               QStringLiteral(" order by sched.prioridade_auto_exec, sched.id") + End(1000);
    });
}

QString SetSQLGetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                                         const QString &sHoraInicio, const QString &sHoraTermino)
{
    return BuildStatement(QStringLiteral("SetSQLGetDatebookConcurrentSched"),
                          {TextParameter("sSchedID", sSchedID), TextParameter("sAgenteCod", sAgenteCod),
                           TextParameter("sData", sData), TextParameter("sHoraInicio", sHoraInicio),
                           TextParameter("sHoraTermino", sHoraTermino)},
                          [&] {
        const QString sStart = SqlQuote::text(sHoraInicio);
        const QString sEnd = SqlQuote::text(sHoraTermino);
        // Three cases make an overlap: the new start lies inside an existing appointment, the new
        // end does, or the existing one lies wholly inside the new. For a new 10:00 to 11:00, an
        // existing 09:00 to 12:00 meets the first case, and 10:30 to 10:45 only the third. The
        // limits are inclusive, so an existing 11:00 to 12:00 counts as well.
        QString sSQL = QStringLiteral("select count(*) as Count from tovi_vcrm_cliente_compromisso_conf sched"
                                      " where sched.active = ") +
                       QuotedYes() + QStringLiteral(" and sched.tovi_work_colaborador_conf_id = ") +
                       QuotedId(sAgenteCod) + QStringLiteral(" and sched.data = ") + SqlQuote::text(sData) +
                       QStringLiteral(" and ((") + sStart + QStringLiteral(" >= sched.horainicio and ") + sStart +
                       QStringLiteral(" <= sched.horatermino) or (") + sEnd +
                       QStringLiteral(" >= sched.horainicio and ") + sEnd +
                       QStringLiteral(" <= sched.horatermino) or (sched.horainicio >= ") + sStart +
                       QStringLiteral(" and sched.horatermino <= ") + sEnd + QStringLiteral("))");
        // When an existing appointment is moved, its own row must not count as an overlap. A new
        // one has no id yet, and the condition is left out.
        if (!sSchedID.trimmed().isEmpty())
            sSQL += QStringLiteral(" and sched.id <> ") + QuotedId(sSchedID);
        return sSQL + QLatin1Char(';');
    });
}

// The returned number tells how the read went, not how many overlaps there are. Use
// nConcurrentCount only after a successful call and before another check replaces it.
int GetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                               const QString &sHoraInicio, const QString &sHoraTermino)
{
    int &nConcurrentCount = MyDatebook.nConcurrentCount;
    RecordTarget target;
    target.copy = [&](const QSqlQuery &row) {
        // Found by the name given in the select, so the alias there and this text must stay the
        // same.
        nConcurrentCount = row.value(ResultColumn(row, QStringLiteral("Count"))).toInt();
    };
    // The text form of the result, which reads the same variable that the copy step fills.
    target.dump = [&] {
        return QStringLiteral("MyAppControl.MyCRMInfo.MyDatebook.") + QString::fromLatin1(sDumpLineBreak) +
               QStringLiteral("nConcurrentCount::") + QString::number(nConcurrentCount) +
               QString::fromLatin1(sDumpLineBreak);
    };
    return ReadRecord({QStringLiteral("GetDatebookConcurrentSched"),
                       [&] {
                           return SetSQLGetDatebookConcurrentSched(sSchedID, sAgenteCod, sData, sHoraInicio,
                                                                   sHoraTermino);
                       }},
                      target);
}

} // namespace THelperSQL
