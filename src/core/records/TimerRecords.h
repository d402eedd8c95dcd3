#pragma once

// Counters and switches of the main window's timers that other subsystems set.
struct TControlOneSecTimer {
    // A tray balloon is being shown; the timer counts its seconds up to
    // nTrayIconAppTime and then clears the switch.
    bool bTrayIconAppEnabled = false;
    int nTrayIconAppTime = 0;
    int nCountTrayIconApp = 0;
};

struct TOneSecTimer {
    TControlOneSecTimer MyControlOneSecTimer;
    // The running pause's duration is counted and shown every second.
    bool bUpdateDurationPauseEnabled = false;
};

struct TControlTimer {
    // The login pause's timer and notice run.
    bool bLoginPauseEnabled = false;
    // Sub-timers the login arms: the seconds between two runs of each duty.
    int nInvalidAudioDeviceInterval = 0;
    int nGetWSInfoInterval = 0;
    int nDatebookNotificationInterval = 0;
    int nDatebookAutoRefreshInterval = 0;
    int nOfflineMessageAutoRefreshInterval = 0;
    int nContactsAutoRefreshInterval = 0;
    int nLeadsAutoRefreshInterval = 0;
    int nLeadsAutoSLABlockInterval = 0;
    // Armed by the SIP host: the registration retry after a failed
    // registration, and the keep-alive re-registration period.
    bool bRetryRegisterEnabled = false;
    int nRetryRegisterInterval = 0;
    int nCountRetryRegister = 0;
    bool bKeepAliveEnabled = false;
    int nKeepAliveInterval = 0;
};

struct TMainTimer {
    TControlTimer MyControlTimer;
};

extern TOneSecTimer MyOneSecTimer;
extern TMainTimer MyMainTimer;
