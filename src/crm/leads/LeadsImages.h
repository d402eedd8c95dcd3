#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists the leads tab shows, by their index.

// imlImages29x29: those of the contacts list, and 8-11 and 23-26 the eight
// origins, 27/28 not pinned or pinned, 29-32 no, sent, won and lost proposal.
QMap<int, QPixmap> LeadsEntryImages();
// imlImages44x47: those of the contacts list's action bar, and 37/38 the
// filter at rest and under the mouse, 39 with its panel open, 124/125 the
// list view, 126/127 the funnel, 143/144 the goal chart, 150/151 delete a lead.
QMap<int, QPixmap> LeadsActionImages();
