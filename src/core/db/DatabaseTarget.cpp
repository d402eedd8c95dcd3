#include "core/db/DatabaseTarget.h"

#include "core/db/SessionWrites.h"
#include "core/records/Variables.h"

namespace {

// Once the program is ending, a server that does not answer must not hold the
// close-down (the last background writes): what cannot be written soon goes
// to the journal. The session's own writes wait longer for a server that is
// there but slow.
constexpr int nClosingConnectTimeoutSeconds = 2;
constexpr int nClosingReadWriteTimeoutSeconds = 5;
constexpr int nSessionWriteTimeoutSeconds = nSessionWriteWaitMs / 1000;

} // namespace

DatabaseSettings DatabaseTarget::Of(TTargetDatabase tTargetDB)
{
    const bool bReplica = tTargetDB == TARGET_DATABASE_SLAVE && !MyLoginConf.sSlaveDBAddr.isEmpty();
    return Make(MyConfigInfo.sDatabaseType, bReplica ? MyLoginConf.sSlaveDBAddr : MyConfigInfo.sDatabaseIPDefault,
                MyConfigInfo.sDatabaseName, MyConfigInfo.sDatabaseUser, MyConfigInfo.sDatabasePass,
                bReplica ? MyLoginConf.nSlaveDBPort : MyConfigInfo.nDatabasePort);
}

DatabaseSettings DatabaseTarget::Make(const QString &sDatabaseType, const QString &sServer,
                                      const QString &sDatabaseName, const QString &sUser, const QString &sPassword,
                                      int nPort)
{
    DatabaseSettings settings;
    settings.driver = IsSqlServer(sDatabaseType) ? DatabaseDriver::SqlServer : DatabaseDriver::MySQL;
    settings.sHost = sServer;
    settings.nPort = nPort;
    settings.sDatabase = sDatabaseName;
    settings.sUser = sUser;
    settings.sPassword = sPassword;
    if (!MyAppInfo.bIsRunning) {
        settings.nConnectTimeoutSeconds = nClosingConnectTimeoutSeconds;
        const int nTimeout = SessionWriteScope::Active() ? nSessionWriteTimeoutSeconds : nClosingReadWriteTimeoutSeconds;
        settings.nReadTimeoutSeconds = nTimeout;
        settings.nWriteTimeoutSeconds = nTimeout;
    }
    return settings;
}

bool DatabaseTarget::IsSqlServer(const QString &sDatabaseType)
{
    return sDatabaseType.compare(QLatin1StringView("mssql"), Qt::CaseInsensitive) == 0;
}
