#pragma once

class QMenu;
class QPoint;
class QWidget;

// A menu that a click on a control (a module button, an image) pops up.
// Agents double-click by habit: the second press of a double click on the
// control only ends the click that opened the menu, so the menu stays open
// through it and its release; a press on the control after that closes the
// menu, as any press outside an open menu does.
namespace ButtonMenu {

void PopUp(QMenu &menu, QWidget &control, QPoint at);

}
