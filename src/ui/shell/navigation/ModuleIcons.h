#pragma once

#include <QMap>
#include <QPixmap>
#include <QRect>

// The 60 x 60 pictures of the module buttons by their image-list index: each
// module has its picture when on (even index) and when off (the next index):
// 0/1 telephony, 2/3 chat, 4/5 offline messages, 6/7 datebook, 8/9 CRM,
// 10/11 FAQ, 12/13 self-management; 14 is telephony busy, 15/16/17 the
// datebook under a badge of 1, 2 or 3 characters, 18 self-management with a
// notification, 21 CRM with a notice of untouched leads.
QMap<int, QPixmap> ModuleIcons();

// Where the datebook button's badge of upcoming appointments lies on its
// picture, for a count of nCharacters: wholly inside it.
QRect DatebookBadgeRect(int nCharacters);

// The 37 x 44 go-back arrow.
QPixmap GoBackIcon(bool bEnabled);
