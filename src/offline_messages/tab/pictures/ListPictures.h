#pragma once

#include <QIcon>
#include <QMap>
#include <QPixmap>

// The 11 x 11 expand indicator of a day group's header by its index:
// 0 while the group is folded, 1 while it is open.
QMap<int, QPixmap> GroupIndicatorImages();

// The new-message image of the lists' action bar by its index: 79 at rest,
// 80 under the mouse, 81 while its menu is open.
QMap<int, QPixmap> NewMessageImages();

// A group header's page arrow (next pointing right, previous left): dark while
// it can be used, light grey while it cannot.
QIcon PageArrowIcon(bool bNext, int nWidth, int nHeight);
