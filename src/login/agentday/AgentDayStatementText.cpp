/*
 * Turns values into the pieces the agent-day statement builders share: quoted literals for the SQL
 * text, name and text pairs for the log, and the dump of a record just read. The organisation's
 * literals and its logged parameters come from two separate functions that list the same six codes
 * in the same order, so a new code has to go into both.
 */
#include "login/agentday/AgentDayStatementText.h"

#include "config/statements/StatementTargets.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

QString ProcedureCall(const QString &sName, const QStringList &vArguments)
{
    // SQLProcCall gives the text before the arguments for 0 and the text after them for 1.
    return TUtil::SQLProcCall(0, sName) + vArguments.join(QStringLiteral(", ")) + TUtil::SQLProcCall(1, sName) +
           QLatin1Char(';');
}

QStringList OrganisationLiterals(const TAgentOrganisation &org)
{
    return {SqlQuote::text(org.sAgenteCod),         SqlQuote::integer(org.nSupervisorCod),
            SqlQuote::integer(org.nEquipeCod),      SqlQuote::integer(org.nOperacaoCod),
            SqlQuote::integer(org.nDepartamentoCod), SqlQuote::integer(org.nEmpresaCod)};
}

QList<SqlParameter> OrganisationParameters(const TAgentOrganisation &org)
{
    return {TextParameter("sAgenteCod", org.sAgenteCod),
            IntegerParameter("nSupervisorCod", org.nSupervisorCod),
            IntegerParameter("nEquipeCod", org.nEquipeCod),
            IntegerParameter("nOperacaoCod", org.nOperacaoCod),
            IntegerParameter("nDepartamentoCod", org.nDepartamentoCod),
            IntegerParameter("nEmpresaCod", org.nEmpresaCod)};
}

QString FlagText(bool bFlag)
{
    return bFlag ? QStringLiteral("-1") : QStringLiteral("0");
}

SqlParameter TextParameter(const char *sName, const QString &sValue)
{
    return {QString::fromLatin1(sName), sValue};
}

SqlParameter IntegerParameter(const char *sName, qint64 nValue)
{
    return {QString::fromLatin1(sName), QString::number(nValue)};
}

SqlParameter FlagParameter(const char *sName, bool bValue)
{
    return {QString::fromLatin1(sName), FlagText(bValue)};
}

QString RecordDump(const char *sGlobalName, const QList<DumpField> &vFields)
{
    QString sDump = QString::fromLatin1(sGlobalName) + QLatin1Char('.');
    // One field nPausaQuantidade of 3 under MyPausaQuantidade gives
    // "MyPausaQuantidade.nPausaQuantidade::3" and a line break.
    for (const DumpField &field : vFields)
        sDump += QString::fromLatin1(field.sName) + QStringLiteral("::") + field.sValue +
                 QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

QString ColumnText(const QSqlQuery &row, const char *sName)
{
    // sName has to match the column name or alias in the select text.
    return DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(sName))));
}
