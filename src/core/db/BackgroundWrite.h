#pragma once

#include "core/records/Enumerations.h"

#include <QString>

// One write statement handed to the background statement threads.
struct BackgroundWrite {
    QString sSQLQuery;
    int nSQLType = 0;
    TTargetDatabase tSQLTargetDB = TARGET_DATABASE_MASTER;
    bool bSQLLogAvoid = false;
};
