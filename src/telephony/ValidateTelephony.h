#pragma once

// The telephony controller: every telephony operation of every module goes through it.
class TValidateTelephony
{
public:
    TValidateTelephony();

    // Applies MyAppControl.bInDND to the telephony. Incoming calls read the
    // shared flag themselves; the do-not-disturb image and the idle-time
    // bookkeeping come with the telephony page.
    bool SetDoNotDisturb();
};

extern TValidateTelephony *ValidateTelephony;
