#pragma once

#include <QString>

#include <array>
#include <vector>

// The active contacts a contact indicated, newest first: id (ten digits),
// name, second name, registration date and time, its age in seconds,
// origin, viewed and contacted flags, the indicating contact's id.
struct TContactsViewIndications {
    int nTotalContactIndications = 0;
    std::vector<std::array<QString, 9>> vContactIndicationsValue;
};

namespace THelperSQL {

QString SetSQLGetIndicationsContactsList(const QString &sContactID);
// Empties the record, then reads at most 1000 rows into it: 0, -1, -2, -3, -99.
int GetIndicationsContactsList(const QString &sContactID, TContactsViewIndications &indications);

} // namespace THelperSQL

namespace ContactIndications {

// The controller's read: logs around the executor and message 3038 on a
// failure, which leaves the record empty. Always true.
bool GetContactIndications(const QString &sContactID, TContactsViewIndications &indications);

} // namespace ContactIndications
