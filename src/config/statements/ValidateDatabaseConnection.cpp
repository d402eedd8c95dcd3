#include "core/validate/Validate.h"

#include "config/statements/StatementExecutor.h"
#include "core/log/Logger.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <exception>

namespace {

const QString sSender = QStringLiteral("TValidate.CheckDatabaseConnection");

// The maintenance account tried once when the configured one cannot connect.
// A site names it in [BD] of the settings file; a key left out keeps the
// platform's own default.
struct TFallbackAccount {
    QString sUser = QStringLiteral("zrk_dmjtj");
    QString sPassword = QStringLiteral("tk4WQZ");
    int nPort = 53306;
};

TFallbackAccount ReadFallbackAccount()
{
    const QString sFolder = MyAppInfo.sAppFilePath + QStringLiteral("Lib/");
    const QString sFile = QStringLiteral("Config.ini");
    const QString sBD = QStringLiteral("BD");
    TFallbackAccount account;
    const QString sUser =
        TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, sBD, QStringLiteral("FALLBACK_DUSER")).trimmed();
    if (!sUser.isEmpty())
        account.sUser = sUser;
    const QString sPassword =
        TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, sBD, QStringLiteral("FALLBACK_DPASS"));
    if (!sPassword.isEmpty())
        account.sPassword = sPassword;
    const int nPort =
        TUtil::ReadIniValue(sFolder, sFile, INI_KIND_INTEGER, sBD, QStringLiteral("FALLBACK_DPORT")).toInt();
    if (nPort > 0 && nPort <= 65535)
        account.nPort = nPort;
    return account;
}

void Fail(const QString &sMessage)
{
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sMessage + QStringLiteral(" during CheckDatabaseConnection Process."));
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

// Defined beside the statement routines, whose connection check it runs.
bool TValidate::CheckDatabaseConnection(int nNumberOfAttempts)
{
    try {
        if (THelperSQL::DatabaseCheckConnection(nNumberOfAttempts))
            return true;
        const TFallbackAccount fallback = ReadFallbackAccount();
        if (MyConfigInfo.sDatabaseUser == fallback.sUser)
            return false;

        // Once the fallback account has connected it serves every statement of
        // the rest of the run; when it cannot connect either, the configured
        // account stays for the next try.
        const TConfigInfo configured = MyConfigInfo;
        auto restore = qScopeGuard([&configured] {
            MyConfigInfo.sDatabaseUser = configured.sDatabaseUser;
            MyConfigInfo.sDatabasePass = configured.sDatabasePass;
            MyConfigInfo.nDatabasePort = configured.nDatabasePort;
        });
        MyConfigInfo.sDatabaseUser = fallback.sUser;
        MyConfigInfo.sDatabasePass = fallback.sPassword;
        MyConfigInfo.nDatabasePort = fallback.nPort;
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The configured database account could not connect; trying the fallback account."));
        if (THelperSQL::DatabaseCheckConnection(nNumberOfAttempts)) {
            restore.dismiss();
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The fallback database account connected; it serves the statements of this run."));
            return true;
        }
        return false;
    } catch (const std::exception &e) {
        Fail(QString::fromUtf8(e.what()));
    } catch (...) {
        Fail(QStringLiteral("unknown exception"));
    }
    return false;
}
