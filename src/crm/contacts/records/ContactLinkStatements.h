#pragma once

#include "crm/contacts/records/ContactLinkRecords.h"

#include <QString>

// The statements of a contact's links and of the contact search.
namespace THelperSQL {

QString SetSQLGetContactsContactsLinkList(const QString &sContactID);
// The owner is part of the condition: only a link of that contact is removed.
QString SetSQLDeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID);
QString SetSQLInsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID);
QString SetSQLSearchContactsList(int nEmpresaCod, const TContactsSearchCriteria &criteria);

// The executors: 0, -1 empty text, -2 failed, -3 no rows (reads) or no row
// changed (removal), -99. A read empties its record first, so a failure
// leaves it empty; it keeps at most 1000 rows.
int GetContactsContactsLinkList(const QString &sContactID, TContactsViewContactsLink &links);
int DeleteContactsContactsLink(const QString &sLinkID, const QString &sContactID);
int InsertContactsContactsLink(const QString &sContactID, const QString &sContactLinkID);
int SearchContactsList(int nEmpresaCod, const TContactsSearchCriteria &criteria, TContactsViewContactsSearch &search);

} // namespace THelperSQL
