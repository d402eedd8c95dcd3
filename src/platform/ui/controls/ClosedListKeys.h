#pragma once

class QComboBox;

// For a drop-down list whose choice acts at once and is then cleared: a key
// that would change the choice of the closed list (the arrows, Home, End, the
// page keys, a letter of an item's name) opens the list and moves in it
// instead, so that the item is taken only by Enter or a click, as in the open
// list. Left alone, each such key takes the item it passes, and the arrows
// never get beyond the first item once the choice is cleared.
namespace ClosedListKeys {

void Install(QComboBox *list);

}
