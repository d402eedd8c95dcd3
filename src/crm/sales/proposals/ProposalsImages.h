#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists the proposals tab shows, by their index.

// imlImages44x47: those of the contacts list's action bar, and 132/133 add a proposal.
QMap<int, QPixmap> ProposalsActionImages();
// The search panel's header: 0 the fields shown, 1 hidden.
QMap<int, QPixmap> ProposalsSearchToggleImages();
