#pragma once

#include "core/records/ContactsRecords.h"

#include <QString>

// The statements of one contact: the four reads of a view slot, the look-up
// by id and the insert of an event. Contact ids must be decimal integers;
// any other text gives no statement (-1).
namespace THelperSQL {

QString SetSQLGetContactPersonalValues(const QString &sContactID, int nEmpresaCod);
QString SetSQLGetContactPhoneValues(const QString &sContactID);
QString SetSQLGetContactInternetValues(const QString &sContactID, bool bEMailList);
QString SetSQLGetContactAddressValues(const QString &sContactID);
int GetContactPersonalValues(const QString &sContactID, int nEmpresaCod, TContactsViewValues &values);
int GetContactPhoneValues(const QString &sContactID, TContactsViewValues &values);
int GetContactInternetValues(const QString &sContactID, bool bEMailList, TContactsViewValues &values);
int GetContactAddressValues(const QString &sContactID, TContactsViewValues &values);

// One contact of the company by id, with its first active phone and e-mail by priority.
QString SetSQLGetGenericContact(const QString &sContactID, int nEmpresaCod);
int GetGenericContact(TOpenGenericContact &contact, const QString &sContactID, int nEmpresaCod);

QString SetSQLInsertContactEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                                  int nDepartamentoCod, int nEmpresaCod, const QString &sContactID,
                                  const QString &sEvent, const QString &sData);
// Handed to a statement thread: 0 once handed over.
int InsertContactEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                        int nDepartamentoCod, int nEmpresaCod, const QString &sContactID, const QString &sEvent,
                        const QString &sData);

} // namespace THelperSQL
