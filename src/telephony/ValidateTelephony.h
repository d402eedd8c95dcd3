#pragma once

#include "login/WorkingDayParts.h"

// The telephony controller: every telephony operation of every module goes through it.
class TValidateTelephony
{
public:
    TValidateTelephony();

    // Applies MyAppControl.bInDND to the telephony. Incoming calls read the
    // shared flag themselves; the do-not-disturb image and the idle-time
    // bookkeeping come with the telephony page.
    bool SetDoNotDisturb();

    // The start of the working day: the SIP host window and the reader of the
    // server-command ring.
    TSipHostStart CreateSipHost();
    bool StartServerCommandReader();
};

extern TValidateTelephony *ValidateTelephony;
