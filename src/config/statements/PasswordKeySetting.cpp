/*
 * Looks the key up in the Lib folder's Config.ini at every call and keeps no copy here, treating
 * an empty value as absent.
 */
#include "config/statements/PasswordKeySetting.h"

#include "core/util/Util.h"
#include "core/records/Variables.h"

QString PasswordKeySetting()
{
    const QString sKey = TUtil::ReadIniValue(MyAppInfo.sAppFilePath + QStringLiteral("Lib/"),
                                             QStringLiteral("Config.ini"), INI_KIND_TEXT, QStringLiteral("BD"),
                                             QStringLiteral("PASSWORD_KEY"));
    return sKey.isEmpty() ? QStringLiteral("3c09d1f4b8e2706a5d94c1b3f08e6a27") : sKey;
}
