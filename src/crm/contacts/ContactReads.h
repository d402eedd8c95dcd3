#pragma once

#include "core/records/ContactsRecords.h"

#include <QString>

struct TContactsListScope;
struct TContactsListSearch;

// The main controller's operations on contacts, each around its statement
// as every controller operation is (wait cursor, "Before calling ..." and
// "After calling ..." under "TValidate.<Method>", the numbered message with
// the code on a failure).
namespace ContactReads {

// Starts the list's read thread; true once it started.
bool GetContactsList(const TContactsListSearch &search, const TContactsListScope &openViews, bool bHasTabOpen);
// The four reads of a view slot, which is emptied first; always true.
bool GetContactViewValues(const QString &sContactID, int nControlID);
// One contact of the agent's company by id; false when it is not found or cannot be read.
bool GetGenericContact(TOpenGenericContact &MyOpenGenericContact, const QString &sFindContactID);
// One event of the agent on the contact, written in the background.
bool InsertContactEvents(const QString &sContactID, const QString &sEvent, const QString &sData);

} // namespace ContactReads
