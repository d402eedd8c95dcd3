#pragma once

#include <QString>

#include <array>
#include <vector>

// The forms a contact answered, newest first: answer id (ten digits), date
// and time, date, time, twenty question and answer pairs, owner kind and
// id, form step, form id, description and address, agent id and name.
struct TContactsViewHistoryNPS {
    int nTotalContactHistory = 0;
    std::vector<std::array<QString, 52>> vContactHistoryValue;
};

namespace THelperSQL {

// Without a filter the last three months; at most nDefaultLimit rows, and
// never more than the record holds.
QString SetSQLGetNPSCustomerHistory(bool bUsingContactID, const QString &sContactID, bool bUsingFilter,
                                    const QString &sDateBegin, const QString &sDateEnd, int nDefaultLimit);
// Empties the record, then reads into it: 0, -1, -2, -3, -99.
int GetContactHistoryNPS(const QString &sContactID, bool bUsingFilter, const QString &sDateBegin,
                         const QString &sDateEnd, int nDefaultLimit, TContactsViewHistoryNPS &history);

} // namespace THelperSQL

namespace ContactHistoryNPS {

// The controller's read of the last three months with the configured
// history limit; a failure logs message 3039 and leaves the record empty.
bool GetContactHistoryNPS(const QString &sContactID, TContactsViewHistoryNPS &history);

} // namespace ContactHistoryNPS
