#pragma once

#include "crm/leads/view/LeadViewValues.h"

#include <QString>

// The read of one lead's main data for the lead view: its row, its phones
// packed in one text, its linked contact and the state of the contact's order.
namespace THelperSQL {

// Empty when the id is not a whole number.
QString SetSQLGetLeadMainInfoValues(const QString &sLeadID);
// Fills values from the read replica's row: 0, -1 (no statement), -2 (the
// read failed), -3 (no such lead: the count set to 0, the slots kept), -99.
int GetLeadMainInfoValues(TLeadsViewValues &values, const QString &sLeadID);

} // namespace THelperSQL

namespace LeadMainInfo {

// The packed phones' item separator and field separator.
inline constexpr QChar cPhoneSeparator = u'|';
inline constexpr QChar cPhoneFieldSeparator = u'#';

// The read with its log lines and wait cursor. A read that fails leaves no
// earlier lead behind: the record is emptied, so that the view opens nothing
// under the new id. False unless the lead was read.
bool GetLeadMainInfoValues(TLeadsViewValues &values, const QString &sLeadID);

} // namespace LeadMainInfo
