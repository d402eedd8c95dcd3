#pragma once

// The controller of the system-information pages.
class TValidateSystemInfo
{
public:
    TValidateSystemInfo();
};

extern TValidateSystemInfo *ValidateSystemInfo;
