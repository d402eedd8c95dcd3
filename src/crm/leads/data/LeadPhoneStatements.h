#pragma once

#include "core/records/ModuleRecords.h"

#include <QString>

// The statements on a lead's phones: the read of its phones (read replica),
// the insert of a new one through spLeadPhoneInsert with its id read on the
// same connection, and the update and removal of one (background). A phone is
// never deleted: its removal sets it inactive and blanks its number. Every
// write names the lead as well as the phone, so that a phone id can only
// reach a phone of that lead. Codes as every executor gives them.
namespace THelperSQL {

QString SetSQLGetLeadPhoneList(const QString &sLeadID);
// Rows in their order, at most ten; -3 (count 0) for a lead without phones.
// Columns 6 and 8 are the class and sub-class names, empty when unknown.
int GetLeadPhoneList(TGenericLeadsPhoneList &phones, const QString &sLeadID);

QString SetSQLInsertLeadPhone(const QString &sAgenteCod, const QString &sLeadID, const QString &sMailingID,
                              const QString &sPhoneID, const QString &sPhoneNumber);
int InsertLeadPhone(const QString &sAgenteCod, const QString &sLeadID, const QString &sMailingID,
                    const QString &sPhoneID, const QString &sPhoneNumber, bool bGetLastInsertID,
                    QString &sResultLastInsertID);

QString SetSQLUpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                              bool bOnlyActiveAgain);
int UpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                    bool bOnlyActiveAgain);

// The result of a preview dial: the lead and the phone marked dialled (background).
QString SetSQLUpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                                const QString &sDialStatus);
int UpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                      const QString &sDialStatus);

QString SetSQLDeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID);
int DeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID);

} // namespace THelperSQL
