#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists the telephony tab shows, by their index.

// imlImages44x47: the action bar's buttons (normal, hover and pressed looks).
QMap<int, QPixmap> TelephonyActionImages();
// imlImages121x30: 0 answer hover, 1 answer, 2 reject hover, 3 reject.
QMap<int, QPixmap> TelephonyRingingImages();
