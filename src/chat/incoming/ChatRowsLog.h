#pragma once

#include "chat/incoming/ChatIncomingRow.h"

#include <QString>

#include <vector>

// A poll's rows as its most detailed log level shows them: one line per
// column of every row, "MyAppControl.MyChatInfo.vGetMsg[row, column]" + the
// column's name + "::" + its value, inside "Containers and Values Received(".
// The queue's settings are looked up in the agent's queue list, so it runs
// where that list is read, on the user-interface thread.
QString ChatRowsLog(const std::vector<TChatIncomingRow> &vRows);
