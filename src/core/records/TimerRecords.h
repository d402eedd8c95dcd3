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

extern TOneSecTimer MyOneSecTimer;
