#pragma once

#include <QString>

class QScrollArea;
class QTableWidget;
class QWidget;

// A page whose search panel and grid scroll together in one box: the grid is
// as tall as all its rows, so it never scrolls up and down by itself (its
// columns still scroll sideways), and the box scrolls down to its last row.
namespace GridScrollBox {

// Puts above, a 17-pixel separator and the grid's panel (taken from the
// page's column) into the box "pnl<sStem>Scroll", which takes the rest of the
// page; the separator is "pnl<sStem>ViewSeparator".
QScrollArea *Build(QWidget &page, QWidget &above, QTableWidget &grid, const QString &sStem);

} // namespace GridScrollBox
