#pragma once

#include "crm/contacts/ContactsModuleRecord.h"

#include <QList>
#include <QStringList>

// The contacts list table as the read thread fills it and the user-interface
// thread copies it. Callers hold the contacts lock.
namespace ContactsListTable {

// Sizes the table (1000 rows of 11 texts, with their flags) and empties it.
void Size(TContactsModule &contacts);

// Puts the rows of a read into the table. Rows held by open views keep their
// index, texts and flags; every other row is released first, and the rows
// read take the free indexes in order. With no view open the table is the
// rows read. Gives the index each row read took, in read order; rows beyond
// the table's room take none.
QList<int> Place(TContactsModule &contacts, const QList<QStringList> &vRows, bool bHasTabOpen, int nCountTabOpen);

// A contact id as the list keeps it: ten digits; ten zeros for an empty value.
QString TenDigits(const QString &sValue);

} // namespace ContactsListTable
