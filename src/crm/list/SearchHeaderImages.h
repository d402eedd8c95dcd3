#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of a list's folding search header, drawn 24 pixels square.

// The info image: a magnifying glass.
QMap<int, QPixmap> SearchInfoImages();
// The fold image: 0 the fields shown (a chevron down), 1 folded (a chevron right).
QMap<int, QPixmap> SearchFoldImages();
