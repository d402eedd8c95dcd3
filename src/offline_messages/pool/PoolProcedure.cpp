/*
 * Carries the module's stored procedure calls and turns each outcome into a code that callers test
 * against 0. An exception anywhere in the body becomes -99 through the guard.
 */
#include "offline_messages/pool/PoolProcedure.h"

#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/StoredProcedure.h"

int CallPoolProcedure(const QString &sExecutor, const QString &sTrying, const QString &sProcedure,
                      const QList<QVariant> &vParams)
{
    const QString sCaller = QStringLiteral("THelperSQL.") + sExecutor;
    return guarded<int>(sCaller, LOG_TYPE_HELPERSQL, QStringLiteral("Update Values."), -99, [&] {
        WriteLog(sCaller, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, sTrying);
        DatabaseConnection connection;
        StoredProcedure procedure;
        procedure.SetName(sProcedure);
        // Values are added in the order of the list, so callers must keep the order the procedure
        // expects.
        for (const QVariant &value : vParams)
            procedure.AddParam(value);
        // A missing data module and a failed execution share the code -2.
        if (!dtmDataTalk || !dtmDataTalk->SPExec(connection, procedure)) {
            WriteLog(sCaller, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
            return -2;
        }
        WriteLog(sCaller, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("After Update Values."));
        return 0;
    });
}
