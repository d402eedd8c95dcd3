#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>

// The pictures of the dial pad's keys and of the audio control panel.

// A key's normal (0) and pressed (1) pictures.
QMap<int, QPixmap> DialPadKeyImages(const QString &sKey, int nWidth, int nHeight);
// imlImages26x26: 0 down, 1 up, 2/3 microphone on/muted, 4/5 speaker,
// 6/7 DTMF, 8/9 ring.
QMap<int, QPixmap> AudioControlImages();
