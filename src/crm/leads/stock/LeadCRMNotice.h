#pragma once

// The CRM button's notice of untouched leads: the button's picture with a
// mark and the Leads menu entry with an icon, or both plain. Only while the
// leads module is on.
bool NotifyCRM(bool bShowNotification, bool bShowLeadsNotification);
