#pragma once

#include <QString>

// The agent's configuration row read at login.
struct TLoginConf {
    bool bLogIntegratorAct = false;
    bool bLogNavigateAct = false;
    bool bLogDTMFAct = false;
    bool bLogSIPAct = false;
    // The read replica; the login fills both with the master's values when no replica is configured.
    QString sSlaveDBAddr;
    int nSlaveDBPort = 0;
};
