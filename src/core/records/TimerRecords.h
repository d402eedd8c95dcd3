#pragma once

// Counters and switches of the main window's one-second timer that other
// subsystems set.
struct TControlOneSecTimer {
    // A tray balloon is being shown; the timer counts its seconds up to
    // nTrayIconAppTime and then clears the switch.
    bool bTrayIconAppEnabled = false;
    int nTrayIconAppTime = 0;
    int nCountTrayIconApp = 0;
};

struct TOneSecTimer {
    TControlOneSecTimer MyControlOneSecTimer;
};

// Switches of the main timer that the SIP host arms: the registration retry
// after a failed registration, and the keep-alive re-registration period.
struct TControlMainTimer {
    bool bRetryRegisterEnabled = false;
    int nRetryRegisterInterval = 0;
    int nCountRetryRegister = 0;
    bool bKeepAliveEnabled = false;
    int nKeepAliveInterval = 0;
};

struct TMainTimer {
    TControlMainTimer MyControlTimer;
};

extern TOneSecTimer MyOneSecTimer;
extern TMainTimer MyMainTimer;
