#pragma once

#include <QString>

// The time of the agent's first login of the working day (MyGenericInfo),
// the agendas other agents share with the agent (MyDatebookConf) and the
// company's rules for the optional contact fields (MyContactsConf).
namespace THelperSQL {

// sFindPausesAfter is the start-of-day expression of the login's work-time
// check; a text that is not one of its forms is refused (empty text, -1).
QString SetSQLGetFirstLoginInfo(const QString &sAgenteCod, const QString &sFindPausesAfter);
// Without a row (-3) or on a failure tFirstLogin keeps its value.
int GetFirstLoginInfo(const QString &sAgenteCod, const QString &sFindPausesAfter);

QString SetSQLGetDatebookShareConf(const QString &sAgenteCod);
int GetDatebookShareConf(const QString &sAgenteCod);

QString SetSQLGetContactsFieldsConf(int nEmpresaCod);
int GetContactsFieldsConf(int nEmpresaCod);

} // namespace THelperSQL
