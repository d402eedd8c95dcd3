#pragma once

// The telephony controller: every telephony operation of every module goes through it.
class TValidateTelephony
{
public:
    TValidateTelephony();
};

extern TValidateTelephony *ValidateTelephony;
