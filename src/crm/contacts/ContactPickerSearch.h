#pragma once

#include "crm/contacts/records/ContactLinkRecords.h"

#include <QString>

// The search of a contact picker (a new proposal's contact, a new ticket's
// company): the name, document, phone and e-mail fields, trimmed.
namespace ContactPickerSearch {

// All four blank: the tray warns 7034 for 2 seconds and the result stays as
// it was (false). Otherwise the contacts of sType ("" every kind) are searched
// into found (true, also when the search failed and logged why).
bool Run(const QString &sName, const QString &sDoc, const QString &sPhone, const QString &sMail, const QString &sType,
         TContactsViewContactsSearch &found);

} // namespace ContactPickerSearch
