#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the main window's image list that the pause controls show,
// by their index: 6 pause, 7 leave the pause, 8 change pause, 9 cancel the
// change, 10 confirm the change.
QMap<int, QPixmap> PauseImages(int nSize);
