#pragma once

#include <QString>

#include <array>
#include <vector>

// The agents' notes on a contact, newest first: date and time
// (dd/MM/yyyy HH:mm:ss), the note, the writing agent's name.
struct TContactsViewHistoryAgent {
    int nTotalContactHistory = 0;
    std::vector<std::array<QString, 3>> vContactHistoryValue;
};

namespace THelperSQL {

// Empty when the contact id is not a whole number.
QString SetSQLGetContactHistoryAgent(const QString &sContactID);
// Empties the record, then reads at most 1000 rows into it: 0, -1, -2, -3, -99.
int GetContactHistoryAgent(const QString &sContactID, TContactsViewHistoryAgent &notes);

} // namespace THelperSQL

namespace ContactHistoryNotes {

// The controller's read: logs around the executor and message 3039 on a
// failure, which leaves the record empty. Always true.
bool GetContactHistoryAgent(const QString &sContactID, TContactsViewHistoryAgent &notes);

} // namespace ContactHistoryNotes
