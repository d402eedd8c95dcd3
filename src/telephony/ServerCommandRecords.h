#pragma once

#include <QString>

// What the server commands leave for the click-to-call to read.
struct TServerCommandCallInfo {
    // The number a server command dials.
    QString sNumber2Dial;
};

extern TServerCommandCallInfo MyServerCommandCallInfo;
