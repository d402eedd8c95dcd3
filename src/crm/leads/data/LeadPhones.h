#pragma once

#include "core/records/ModuleRecords.h"

#include <QString>

// The main controller's operations on a lead's phones, each around its
// statement ("Before calling ..." and "After calling ..." under
// "TValidate.<Method>", the numbered message with the code on a failure).
namespace LeadPhones {

// Reads the lead's phones into the list; a failed read is only logged and
// leaves the list as it was. Always true.
bool GetLeadPhoneList(const QString &sLeadID, TGenericLeadsPhoneList &phones);
// Stores a new phone of the lead (position sPhoneID) and answers its id; a
// failure shows an error box. False when the phone was not stored.
bool InsertLeadPhone(const QString &sLeadID, const QString &sMailingID, const QString &sPhoneID,
                     const QString &sPhoneNumber, QString &sNewPhoneID);
// A failure to hand the statement over shows an error box.
bool UpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                     bool bOnlyActiveAgain);
bool UpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                       const QString &sDialStatus);
bool DeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID);

} // namespace LeadPhones
