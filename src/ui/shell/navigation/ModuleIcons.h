#pragma once

#include <QMap>
#include <QPixmap>

// The 60 x 60 pictures of the module buttons by their image-list index: each
// module has its picture when on (even index) and when off (the next index):
// 0/1 telephony, 2/3 chat, 4/5 offline messages, 6/7 datebook, 8/9 CRM,
// 10/11 FAQ, 12/13 self-management; 14 is telephony busy, 18 self-management
// with a notification, 21 CRM with a notice of untouched leads.
QMap<int, QPixmap> ModuleIcons();

// The 37 x 44 go-back arrow.
QPixmap GoBackIcon(bool bEnabled);
