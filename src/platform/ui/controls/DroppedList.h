#pragma once

class QComboBox;

// A list the program drops down for the agent's next choice (its parent was
// just chosen). The agent, used to opening a list by its box, clicks the box
// next: that click would close the list she meant to open. A click on the box
// while the dropped list is open leaves the list open and in front; a click
// elsewhere closes it and reaches what it was aimed at, and a list she opens
// herself behaves as any. The program drops a list only where it takes no
// typing from the agent: not while she is typing in another field, not over
// the field she goes to next when it takes typing, and not again once she put it away without a
// pick, until its items change.
namespace DroppedList {

void Open(QComboBox *list);

}
