#pragma once

class QComboBox;
class QWidget;

// A list the program drops down for the agent's next choice (its parent was
// just chosen). The agent, used to opening a list by its box, clicks the box
// next: that click would close the list she meant to open. A click on the box
// while the dropped list is open leaves the list open and in front; a click
// elsewhere closes it and reaches what it was aimed at, and a list she opens
// herself behaves as any. The second press of a double click whose first
// click dropped the list (a double click on a button that opens a record)
// ends that click and leaves the list down. The program drops no list while she is typing in
// another field, and none again once she put it away without a pick, until
// its items change. Where the screen has room, a dropped list opens above its
// box rather than over the field she goes to next with Tab, where her click
// would pick an item she never saw.
namespace DroppedList {

void Open(QComboBox *list);

// A pop-up of the program's own under a field (a date's calendar), which the
// program may open for the agent's next choice: a press aimed elsewhere in
// its window puts it away and reaches what it was aimed at, the next field
// she types in; one on its opener only puts it away, as for any pop-up.
void PassPressesOn(QWidget &popup, const QWidget &opener);

}
