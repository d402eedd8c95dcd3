#pragma once

class QMenu;
class QPoint;
class QWidget;

// A pop-up (a menu, a calendar) that a click on a control opens. Agents
// double-click by habit: the second press of a double click on the control
// only ends the click that opened the pop-up, so the pop-up stays open through
// it and its release; a press on the control after that closes it, as any
// press outside an open pop-up does.
namespace PopupOpeningClick {

// Called as the control's click opens the pop-up.
void Opens(QWidget &popup, QWidget &control);

// The menu popped up at the point by the control's click.
void PopUp(QMenu &menu, QWidget &control, QPoint at);

}
