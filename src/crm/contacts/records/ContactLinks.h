#pragma once

#include "crm/contacts/records/ContactLinkRecords.h"

#include <QString>

// The controller's operations on a contact's links and the contact search,
// also used by the proposal and ticket pickers. Each logs around its
// executor; the reads log their failure only and always answer true (their
// record is then empty), the writes also show it as an error balloon.
namespace ContactLinks {

bool GetContactContactsLink(const QString &sContactID, TContactsViewContactsLink &links);
bool SearchContactsList(const TContactsSearchCriteria &criteria, TContactsViewContactsSearch &search);
// True when the link row was written.
bool InsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID);
// True when the contact's own link row was set inactive.
bool DeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID);

// The linked ids of a link record, joined with ", ", for the search to leave out.
QString LinkedIds(const TContactsViewContactsLink &links);

} // namespace ContactLinks
