#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists a contact view shows, by their index;
// each list is painted once and shared by every view.
namespace ContactViewImages {

// Every picture at rest has its look under the pointer at the next index.
// imlImages23x23: 3 edit a row's name, 5 confirm it, 7 execute (dial, send,
// open), 9 open an existing contact.
const QMap<int, QPixmap> &Row();
// imlImages44x47: the action bar (43 save, 45 cancel, 140 forward,
// 47 indication, 49 appointment, 132 proposal, 136 ticket).
const QMap<int, QPixmap> &Actions();
// imlImages50x50: the side bar's eight pages, at rest and shown.
const QMap<int, QPixmap> &SideBar();
// imlImages25x25: 2 refresh.
const QMap<int, QPixmap> &Refresh();
// imlImages32x32: 0 to 3 the service counters.
const QMap<int, QPixmap> &Counters();
// imlImages21x21: 0 maximise, 4 close.
const QMap<int, QPixmap> &BrowserBar();
// The 100 x 24 pictures of the grids' action column.
enum TGridAction { GRID_ACTION_REMOVE, GRID_ACTION_ADD, GRID_ACTION_OPEN };
const QPixmap &GridAction(TGridAction tAction);

} // namespace ContactViewImages
