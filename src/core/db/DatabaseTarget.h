#pragma once

#include "core/records/Enumerations.h"
#include "platform/db/DatabaseSettings.h"

#include <QString>

// Where a statement for the master or the read replica goes, from the
// configuration as it stands now.
class DatabaseTarget
{
public:
    // Only selects read the replica; without one configured the master serves them too.
    static DatabaseSettings Of(TTargetDatabase tTargetDB);

    static DatabaseSettings Make(const QString &sDatabaseType, const QString &sServer, const QString &sDatabaseName,
                                 const QString &sUser, const QString &sPassword, int nPort);
    static bool IsSqlServer(const QString &sDatabaseType);
};
