#pragma once

// The arithmetic of the window's fixed layout rules, apart from any widget so
// that it can be checked on its own.

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace LayoutRules {

// Half of a length, rounded to the nearest whole pixel with ties to even (101 / 2 is 50).
int Half(int nLength);
// The left of a child centred in its parent; each half is rounded on its own.
int CentredLeft(int nParentWidth, int nChildWidth);

// Rows of a label over a box in a drop-down panel. A row that is shown is
// placed below the box of the row before it, wherever that box stands; a
// row that is not shown keeps its place.
struct TPanelRow {
    int nLabelTop = 0;
    int nBoxTop = 0;
    bool bShown = false;
};
struct TPanelRows {
    std::vector<TPanelRow> vRows;
    int nButtonTop = 0;
    int nPanelHeight = 0;
};
// vRows holds the design tops of each row; vShown says which rows the
// agent's configuration shows. The buttons go under the last row's box.
TPanelRows StackPanelRows(std::span<const TPanelRow> vDesign, std::span<const bool> vShown);

// Width of the number box of the telephony action bar: 190 on a window at
// least 1024 wide, else what is left of the bar right of the box's left after
// the dial pad (+ 5), the dial/hang-up and the settings images. A prompt
// wider than 190 (nTextWidth) widens the box as far as that room allows, so
// that it is read whole.
int NumberBoxWidth(int nWindowWidth, int nBarWidth, int nBoxLeft, int nDialPadWidth, int nDialHangupWidth,
                   int nConfigWidth, int nTextWidth = 0);

// The line choice of the swapped transfer: "1", "2" and, with the third line
// of the conference switched on, "Todas".
struct TLineChoice {
    QStringList vItems;
    int nColumns = 2;
    int nChosen = 1;
};
TLineChoice SwappedLineChoice(bool bConference3, const QString &sAll);

// Each distinct, non-blank description once, trimmed, in first-seen order.
QStringList DistinctTrimmed(const QStringList &vDescriptions);

} // namespace LayoutRules
