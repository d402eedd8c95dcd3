#pragma once

#include "offline_messages/views/ViewPrefill.h"

// What the view-tab operations need of the offline-message tab: build,
// show and free the tab of one of the ten slots, and go back to the lists.
// The tab installs itself at start-up.
class OfflineMessageViewHost
{
public:
    virtual ~OfflineMessageViewHost() = default;

    // Builds the tab of a slot whose state is set; false when it could not be built.
    virtual bool BuildTab(int nSlot, const TOfflineMessageViewPrefill &fill) = 0;
    // Shows the tab of a used slot, with the tab strip in its action bar.
    virtual void ShowTab(int nSlot) = 0;
    // Shows the lists, with the strip of the tabs still open.
    virtual void ShowLists() = 0;
    // Frees every control of a slot's tab; the tab shown, when another, stays shown.
    virtual void FreeTab(int nSlot) = 0;
    // Whether the slot's tab is the one the agent sees.
    virtual bool TabShown(int nSlot) const = 0;
    // A send of the slot is on its way: the tab takes no Send, Cancel or change until it ends.
    virtual void SetSending(int nSlot, bool bSending) = 0;
    // Whether the agent could open a new message with the toolbar's button now.
    virtual bool NewMessageEnabled() const = 0;
};

OfflineMessageViewHost *CurrentOfflineMessageViewHost();
void SetCurrentOfflineMessageViewHost(OfflineMessageViewHost *host);
