#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the datebook tab's action bar (imlImages44x47), by index:
// 0/1 refresh, 49/50 new appointment, 55/56 day, 57/58 month, 152/153
// report, 67-72 the three filter toggles off and on, 147/148 cancel old.
QMap<int, QPixmap> DatebookActionImages();

// The state marks of a report row (imlImages10x10): 2 completed, 3 active,
// 4 cancelled or anticipated.
QMap<int, QPixmap> DatebookStateImages();

// The appointment view's action strip (imlImages44x47), each picture with
// its hover look at the next index: 43 save, 45 cancel, 49 new appointment,
// 51 cancel appointment, 53 mark as completed, 154 reopen.
QMap<int, QPixmap> DatebookViewActionImages();

