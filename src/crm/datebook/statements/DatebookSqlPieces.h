#pragma once

#include <QString>

// Pieces the datebook's statements share.
namespace DatebookSqlPieces {

// An id or agent code as a quoted literal, written back from its integer;
// anything but a decimal integer throws std::invalid_argument.
QString QuotedId(const QString &sId);
// The same, with an empty text written as ''.
QString QuotedOptionalId(const QString &sId);
// "column in ('1', '2')" for a comma-separated list of agent codes, "1 = 0"
// for none. The agent columns hold text: compared with numbers they could
// not use their index.
QString AgentInCondition(const QString &sColumn, const QString &sAgentCods);

// The 37 appointment columns of the list, month and automatic-execution
// selects and their joins.
QString AppointmentColumns();
QString AppointmentJoins();

// The condition "the acting agent may change this appointment": the agenda is
// the agent's own, the agent created the appointment, or the agenda's owner
// shares it with the agent with the right to change it.
QString AgendaWritableBy(const QString &sActingAgentCod);

} // namespace DatebookSqlPieces
