#pragma once

#include "core/db/BackgroundWriteNotice.h"
#include "core/records/Enumerations.h"

#include <QString>

#include <optional>

// One write statement handed to the background statement threads.
struct BackgroundWrite {
    QString sSQLQuery;
    int nSQLType = 0;
    TTargetDatabase tSQLTargetDB = TARGET_DATABASE_MASTER;
    bool bSQLLogAvoid = false;
    // Given to the agent when the write fails.
    std::optional<BackgroundWriteNotice> notice = std::nullopt;
};
