// The security answer of a password recovery, checked where it is stored:
// the client sends the typed answer and reads back only whether it matched.
#include "login/agentday/HelperSQLAgentDay.h"

#include "config/statements/StatementExecutor.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

namespace {

// Works on SQL text, not on a value: the argument may be a column name or a literal that is
// already quoted, and the server does the trimming.
QString Trimmed(const QString &sExpression)
{
    return SqlDialect(SqlDialectRow::TrimOpen) + sExpression + SqlDialect(SqlDialectRow::TrimClose);
}

// Trimmed and lower-cased, then compared byte for byte: the column's
// collation would otherwise take "José" for "jose".
QString Folded(const QString &sExpression)
{
    const QString sLower = QStringLiteral("lower(") + Trimmed(sExpression) + QLatin1Char(')');
    // SQL Server gets a binary collation; the other branch uses convert ... using, which is MySQL
    // syntax, and compares the utf8mb4 bytes.
    if (nDatabaseType == DATABASE_TYPE_MSSQL)
        return sLower + QStringLiteral(" collate Latin1_General_100_BIN2");
    return QStringLiteral("cast(convert(") + sLower + QStringLiteral(" using utf8mb4) as binary)");
}

} // namespace

namespace THelperSQL {

QString SetSQLCheckRecoveryAnswer(const QString &sAgenteLogin, const QString &sTypedAnswer)
{
    return BuildStatement(QStringLiteral("SetSQLCheckRecoveryAnswer"),
                          {TextParameter("sAgenteLogin", sAgenteLogin),
                           {QStringLiteral("sAgenteResposta"), sTypedAnswer, true}},
                          [&] {
        // The test for a non-blank column keeps an agent without a stored answer from matching a
        // blank typed one. A stored " Rex " and a typed "rex" both fold to "rex", so the count is
        // 1.
        return QStringLiteral("select count(*) as AnswerMatches from tovi_work_colaborador_conf where login = ") +
               SqlQuote::text(sAgenteLogin) +
               QStringLiteral(" and ") + Trimmed(QStringLiteral("recuperar_senha_resposta")) +
               QStringLiteral(" <> '' and ") +
               Folded(QStringLiteral("recuperar_senha_resposta")) + QStringLiteral(" = ") +
               Folded(SqlQuote::text(sTypedAnswer.trimmed())) + QLatin1Char(';');
    });
}

int GetRecoveryAnswerMatch(const QString &sAgenteLogin, const QString &sTypedAnswer, bool &bMatches)
{
    // Cleared first, so a read that fails leaves a no.
    bMatches = false;
    RecordTarget target;
    target.copy = [&](const QSqlQuery &row) {
        // count(*) gives a row even when nothing matches, so the outcome lies in the number and
        // not in the presence of a row.
        bMatches = DatabaseText(row.value(ResultColumn(row, QStringLiteral("AnswerMatches")))).toInt() > 0;
    };
    target.dump = [&] { return RecordDump("GetRecoveryAnswerMatch", {{"bMatches", FlagText(bMatches)}}); };
    // The quoted form is the one the statement holds; it can differ from the plain text when the
    // answer has a character that quoting escapes.
    const QStringList vSecrets{SqlQuote::text(sTypedAnswer.trimmed()), sTypedAnswer.trimmed()};
    return ReadRecord({QStringLiteral("GetRecoveryAnswerMatch"),
                       [&] { return SetSQLCheckRecoveryAnswer(sAgenteLogin, sTypedAnswer); }, TARGET_DATABASE_MASTER,
                       vSecrets},
                      target);
}

} // namespace THelperSQL
