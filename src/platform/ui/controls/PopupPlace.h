#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a pop-up (a menu, a calendar) opens beside the control it belongs to:
// whole on the control's screen, and inside the control's window where the
// window has the room.
namespace PopupPlace {

// Right under the control at its left edge; moved left as far as it must to
// end inside the window and the screen, and above the control when the
// screen has no room below it.
QPoint Under(const QWidget &control, QSize size);

// The place moved, as little as it can be, to lie whole on the control's screen.
QRect OnScreen(const QWidget &control, QRect place);

}
