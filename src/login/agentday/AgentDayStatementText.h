#pragma once

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementLog.h"
#include "login/agentday/HelperSQLAgentDay.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// Pieces the agent-day statements share.

// "CALL name(a, b);" in the connection's dialect; the arguments are literals already.
QString ProcedureCall(const QString &sName, const QStringList &vArguments);

// The organisation's codes as literals, in the order agent, supervisor, team,
// operation, department, company.
QStringList OrganisationLiterals(const TAgentOrganisation &org);

// The organisation as the builders log it.
QList<SqlParameter> OrganisationParameters(const TAgentOrganisation &org);

// A column of a result row by name, as text.
QString ColumnText(const QSqlQuery &row, const char *sName);

// A flag as the program has always logged one: "-1" or "0".
QString FlagText(bool bFlag);

// One builder parameter of each kind.
SqlParameter TextParameter(const char *sName, const QString &sValue);
SqlParameter IntegerParameter(const char *sName, qint64 nValue);
SqlParameter FlagParameter(const char *sName, bool bValue);

// The level-99 dump of a one-row record: its global name and "." once, then
// "field::value" and a line break per field.
struct DumpField {
    const char *sName;
    QString sValue;
};
QString RecordDump(const char *sGlobalName, const QList<DumpField> &vFields);
