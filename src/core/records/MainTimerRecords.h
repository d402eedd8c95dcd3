#pragma once

// The sub-timers of the main window's five-second timer that the login arms:
// the seconds between two runs of each duty.
struct TControlTimer {
    int nInvalidAudioDeviceInterval = 0;
    int nGetWSInfoInterval = 0;
    int nDatebookNotificationInterval = 0;
    int nDatebookAutoRefreshInterval = 0;
    int nOfflineMessageAutoRefreshInterval = 0;
    int nContactsAutoRefreshInterval = 0;
    int nLeadsAutoRefreshInterval = 0;
    int nLeadsAutoSLABlockInterval = 0;
};

struct TMainTimer {
    TControlTimer MyControlTimer;
};

extern TMainTimer MyMainTimer;
