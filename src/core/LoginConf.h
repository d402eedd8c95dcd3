#pragma once

#include <QString>

// The agent's configuration row read at login.
struct TLoginConf {
    bool bLogIntegratorAct = false;
    bool bLogNavigateAct = false;
    bool bLogDTMFAct = false;
    bool bLogSIPAct = false;
};
