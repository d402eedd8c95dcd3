#pragma once

#include <QString>

// The controller of the system-information pages: the readers that start
// the extension reads, and the builders and clearers of the three grids,
// which run on the user-interface thread and answer false after a logged
// failure.
class TValidateSystemInfo
{
public:
    TValidateSystemInfo();
    ~TValidateSystemInfo();

    // The texts as typed in the search panels; true when the read started.
    bool GetUserExtensionsList(const QString &sExten, const QString &sName, const QString &sTeam);
    bool GetVirtualExtensionsList(const QString &sName);
    // Builds the queue grid at once while the tab is shown; always false
    // (there is no read to wait for).
    bool GetQueuesList(const QString &sName);

    bool CreateUserExtensionsList();
    bool CreateVirtualExtensionsList();
    bool CreateQueuesList(const QString &sName);
    bool ClearUserExtensionsList();
    bool ClearVirtualExtensionsList();
    bool ClearQueuesList();
};

extern TValidateSystemInfo *ValidateSystemInfo;
