/*
 * Gives statement builders one shell of logging and exception handling around the text they
 * compose. The parameters serve the log alone; compose takes no arguments and brings its own
 * values.
 */
#include "config/statements/StatementBuilder.h"

#include "config/statements/StatementLog.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"

#include <QStringList>

QString BuildStatement(const QString &sRoutine, const QList<SqlParameter> &vParameters,
                       const std::function<QString()> &compose)
{
    return guarded<QString>(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL,
                            QStringLiteral("SQL Text Set."), QString(), [&] {
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Set SQL Text."));
        QStringList vPairs;
        for (const SqlParameter &parameter : vParameters)
            vPairs.append(parameter.sName + QStringLiteral("::") +
                          (parameter.bSecret ? ProtectedText() : parameter.sValue));
        // Logged before compose runs, so the inputs are on record even when composing throws. A
        // plain and a secret parameter give, for example, "Received Parameters(nID::5;
        // sKey::protected)".
        HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("Received Parameters(") +
                         (vPairs.isEmpty() ? QStringLiteral("no parameters") : vPairs.join(QStringLiteral("; "))) +
                         QLatin1Char(')'));
        QString sText = compose();
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("SQL Text Set Successfully."));
        return sText;
    });
}

QString QuotedYes()
{
    return SqlQuote::text(QStringLiteral("Y"));
}
