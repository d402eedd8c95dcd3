#pragma once

#include "core/records/DatebookAppointment.h"

#include <QString>

// The datebook's statements: one builder and one executor each. Ids, agent
// codes and id lists must be decimal integers (a builder refuses anything
// else with the empty text, so the executor answers -1 and nothing runs);
// every other value is quoted. The writes by appointment id carry the acting
// agent: they change only an appointment of the agent's own agenda, one the
// agent created, or one of an agenda shared with the right to change it, and
// answer -3 when no row was changed.
namespace THelperSQL {

QString SetSQLGetDatebookList(const QString &sAgenteCod, const QString &sDateFrom, const QString &sDateTo,
                              const QString &sNotInSchedID, int nCountTabOpen);
QString SetSQLGetDatebookMonthList(const QString &sAgenteCod, int nYear, int nMonth);
QString SetSQLGetDatebookAutoExec(const QString &sAgenteCod, bool bExecOldAppointments);
QString SetSQLGetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                                         const QString &sHoraInicio, const QString &sHoraTermino);
QString SetSQLInsertDatebookMain(const TDatebookOrganisation &org, const TDatebookAppointment &appointment);
QString SetSQLUpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &appointment,
                                 const QString &sActingAgentCod);
QString SetSQLCancelAllOldDatebookSched(const QString &sAgenteCod, int nMotivo, const QString &sNotInSchedID);
QString SetSQLCancelDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod);
QString SetSQLMarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod);
// Only an appointment not yet executed (not yet notified) is marked: one row
// changed means this run owns the execution (the reminder).
QString SetSQLUpdateDatebookAsExecuted(const QString &sSchedID, const QString &sActingAgentCod);
// Gives back an execution claim whose dial never happened.
QString SetSQLReleaseDatebookExecuted(const QString &sSchedID, const QString &sActingAgentCod);
QString SetSQLUpdateDatebookAsNotified(const QString &sSchedID, const QString &sActingAgentCod);
// Only a share granted to the acting agent.
QString SetSQLUpdateDatebookShareUser(const QString &sShareCod, bool bChecked, const QString &sActingAgentCod);
QString SetSQLUpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue,
                                       const QString &sActingAgentCod);

// The overlap count goes to nConcurrentCount of the datebook record.
int GetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                               const QString &sHoraInicio, const QString &sHoraTermino);
int InsertDatebookMain(const TDatebookOrganisation &org, const TDatebookAppointment &appointment, bool bThreaded);
int UpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &appointment,
                       const QString &sActingAgentCod);
int CancelAllOldDatebookSched(const QString &sAgenteCod, int nMotivo, const QString &sNotInSchedID);
int CancelDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod);
int MarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod);
int UpdateDatebookAsExecuted(const QString &sSchedID, const QString &sActingAgentCod);
int ReleaseDatebookExecuted(const QString &sSchedID, const QString &sActingAgentCod);
int UpdateDatebookAsNotified(const QString &sSchedID, const QString &sActingAgentCod);
int UpdateDatebookShareUser(const QString &sShareCod, bool bChecked, const QString &sActingAgentCod);
int UpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue,
                             const QString &sActingAgentCod);

} // namespace THelperSQL
