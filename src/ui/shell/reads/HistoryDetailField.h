#pragma once

class QLineEdit;

// A detail field of a 360 view emptied as a plain value: black, bold, not
// underlined, and with no address left that a click on it would open.
void EmptyHistoryDetailField(QLineEdit &field);
