#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists the proposals tab shows, by their index.

// imlImages44x47: those of the contacts list's action bar, and 132/133 add a proposal.
QMap<int, QPixmap> ProposalsActionImages();
// The search panel's header: 0 the fields shown, 1 hidden.
QMap<int, QPixmap> ProposalsSearchToggleImages();

// imlImages50x50: the proposal view's side bar, each page at rest and, at the
// next index, shown: 50 the proposal's data, 52 its workflow, 54 the
// delivery's, 56 the payment's.
QMap<int, QPixmap> ProposalViewSideImages();

// imlImages24x24, as the card number's brand panel shows them (24 x 19): 4 to
// 8 the brands of codes 1 to 5.
QMap<int, QPixmap> ProposalCardBrandImages();
