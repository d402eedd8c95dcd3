#pragma once

#include "core/records/Variables.h"

// Settings whose database is on a port where nothing listens: the state
// records fail at once and the main window is what is looked at.
inline void UseNoDatabase()
{
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    MyConfigInfo.nDatabasePort = 1;
    MyConfigInfo.nDatabaseRecInterval = 20;
}
