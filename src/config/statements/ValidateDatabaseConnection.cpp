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
// It is a setting of [BD] so that a site can change or retire it.
struct TFallbackAccount {
    QString sUser = QStringLiteral("zrk_dmjtj");
    QString sPassword = QStringLiteral("tk4WQZ");
    int nPort = 53306;
};

TFallbackAccount ReadFallbackAccount()
{
    TFallbackAccount account;
    const QString sFolder = MyAppInfo.sAppFilePath + QStringLiteral("Lib/");
    const QString sFile = QStringLiteral("Config.ini");
    const QString sBD = QStringLiteral("BD");
    const QString sUser = TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, sBD, QStringLiteral("FALLBACK_DUSER"));
    if (!sUser.isEmpty())
        account.sUser = sUser;
    const QString sPassword =
        TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, sBD, QStringLiteral("FALLBACK_DPASS"));
    if (!sPassword.isEmpty())
        account.sPassword = sPassword;
    const int nPort =
        TUtil::ReadIniValue(sFolder, sFile, INI_KIND_INTEGER, sBD, QStringLiteral("FALLBACK_DPORT")).toInt();
    if (nPort > 0)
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

        // The fallback serves this one check only: every later statement of the
        // run keeps using the account the settings file configures.
        const TConfigInfo configured = MyConfigInfo;
        const auto restore = qScopeGuard([&configured] {
            MyConfigInfo.sDatabaseUser = configured.sDatabaseUser;
            MyConfigInfo.sDatabasePass = configured.sDatabasePass;
            MyConfigInfo.nDatabasePort = configured.nDatabasePort;
        });
        MyConfigInfo.sDatabaseUser = fallback.sUser;
        MyConfigInfo.sDatabasePass = fallback.sPassword;
        MyConfigInfo.nDatabasePort = fallback.nPort;
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The configured database account could not connect; trying the fallback account."));
        const bool bConnected = THelperSQL::DatabaseCheckConnection(nNumberOfAttempts);
        if (bConnected)
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The fallback database account connected; the configured account is still in "
                                    "use for the statements of this run."));
        return bConnected;
    } catch (const std::exception &e) {
        Fail(QString::fromUtf8(e.what()));
    } catch (...) {
        Fail(QStringLiteral("unknown exception"));
    }
    return false;
}
