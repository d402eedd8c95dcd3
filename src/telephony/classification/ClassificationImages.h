#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the classification panel, by their index in its image lists.

// imlImages22x21: 0 star off, 1 star on.
QMap<int, QPixmap> ClassificationStarImages();
// imlImages23x23: 7 the custom form, 8 the same hovered.
QMap<int, QPixmap> ClassificationFormImages();
// imlImages16x16: 11 arrow right, 12 arrow left, 13 save, 15 remove.
QMap<int, QPixmap> ClassificationSmallImages();
