#pragma once

#include <QString>

// The newest login record of the agent today (MyLogoffPendente) and the
// published version of the agent desktop (MyVersaoConf), one row each.
namespace THelperSQL {

QString SetSQLLogoffPendente(const QString &sAgenteCod);
int GetLogoffPendente(const QString &sAgenteCod);

QString SetSQLVersaoConf();
int GetVersaoConf();

} // namespace THelperSQL
