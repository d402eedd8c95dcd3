#pragma once

#include <QString>

// The machine settings read from Lib/Config.ini.
struct TConfigInfo {
    int nLogVerbose = 0;
};
