#pragma once

#include <QString>

// The outgoing routes of the agent's team (MyCentroCustoConf), the pauses of
// the operation with the time already spent in each today (MyPausaConf) and
// the pauses scheduled for the agent today and tomorrow (MyPausaAgendadaConf).
namespace THelperSQL {

QString SetSQLRotasSaidaConf(int nEquipeCod);
int GetRotasSaidaConf(int nEquipeCod);

// sSQLQueryLoginAndPauseParameter is an SQL date-time expression the login
// builds itself (the start of the working day); it goes into the text as it is.
QString SetSQLPausasConf(const QString &sAgenteCod, const QString &sSQLQueryLoginAndPauseParameter);
int GetPausasConf(const QString &sAgenteCod, const QString &sSQLQueryLoginAndPauseParameter);

QString SetSQLPausasAgendadasConf(const QString &sAgenteCod, int nEmpresaCod);
int GetPausasAgendadasConf(const QString &sAgenteCod, int nEmpresaCod);

} // namespace THelperSQL
