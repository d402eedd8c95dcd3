#pragma once

#include "crm/contacts/ContactEditValues.h"

#include <QString>
#include <QStringList>

// The statements that store an edited contact. Only what changed since the
// view was built is written: the main row's changed columns, and phone,
// internet and address rows by their own id, so another agent's changes to
// other fields and rows of the same contact stay. Rows are never deleted: a
// removed row is set inactive. A contact id that is not a decimal number
// throws std::invalid_argument.
namespace ContactEditStatements {

QStringList Changes(const QString &sContactID, const TContactEditValues &opened, const TContactEditValues &now);

// The agent's note on the contact, with the agent's organisation from the login.
QString HistoryNote(const QString &sContactID, const QString &sNote);

} // namespace ContactEditStatements
