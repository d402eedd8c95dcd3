#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists the contacts tab shows, by their index.

// imlImages29x29: 1-7 age levels 0 to 6, 8-11 origins, 14/15 viewed or not,
// 16/17 contacted or not, 18/19 not indicated or indicated, 20/21 edit.
QMap<int, QPixmap> ContactsEntryImages();
// imlImages44x47: 0/1 refresh, 35/36 add contact, 59-66 the filter toggles
// off and on, and the page arrows 0 inactive, 1 active.
QMap<int, QPixmap> ContactsActionImages();
QMap<int, QPixmap> ContactsPageArrowImages(bool bNext);
// imlImages26x47: 2/3 back to the list, 4 + 4n to 7 + 4n view n (plain,
// modified, shown, shown and modified).
QMap<int, QPixmap> ContactsStripImages();
