#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"

#include <QString>

// The look-up of another contact of the agent's company that already holds a
// value the company treats as unique: a document, an external code, a name
// (first and second together), an active e-mail or an active phone (equal on
// its dial characters). It reads the master, so a contact stored a moment ago
// counts, and never reports the contact being edited (an id that is not a
// number, as a new contact's, excludes nothing).
namespace ContactDuplicates {

enum class TVerdict { None, Found, Failed };

QString SetSQLVerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                                  const QString &sContactID, int nEmpresaCod);
// 0 with the first match in contact, -3 when there is none (nTotalContact 0).
int VerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                        const QString &sContactID, int nEmpresaCod, TOpenGenericContact &contact);

// The controller's look-up into the slot's entry of MyContactOpenExistingContact.
// A failed look-up (message 3100 in the log) is neither a duplicate nor the
// previous verdict: the entry is emptied.
TVerdict VerifyContactExists(TValidateField_OPT tFieldType, const QString &sValue1, const QString &sValue2,
                             const QString &sContactID, int nControlID);

} // namespace ContactDuplicates
