#pragma once

#include <QString>

struct TChatControl;

// The queue's settings of a chat's customer inactivity, as its list holds them.
struct TChatInactivitySettings {
    QString sAct;
    QString sEndSeconds;
    QString sEndMsg;
    QString sFirstMsg;
    QString sSecondMsg;
};

// Switches the inactivity of the position's chat on or off and sets its
// intervals and texts: the first notice at half the end's silence, the
// second a quarter before the end; texts left empty take the defaults.
void ApplyChatInactivity(TChatControl &chat, const TChatInactivitySettings &settings);
