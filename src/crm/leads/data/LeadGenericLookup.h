#pragma once

#include "core/records/LeadsRecords.h"

#include <QString>

// One lead looked up by id for the screens outside the leads module (the
// call's customer page, the chat, the offline messages, a due appointment).
namespace THelperSQL {

QString SetSQLGetGenericLead(const QString &sLeadID);
// Fills vLeadValue from the one row; -3 (nTotalLead 0) when no lead has the id.
int GetGenericLead(TOpenGenericLead &lead, const QString &sLeadID);

} // namespace THelperSQL

namespace LeadGenericLookup {

// A lead id is whole digits once trimmed: compared with a number column,
// "12abc" would find lead 12.
bool IsLeadId(const QString &sLeadID);

// The stored form of additional field k (1 to 100) of a lead of campaign
// sCampaignCod: "Y#" + label + "#" + value when the campaign names the
// field, else the bare value. A campaign missing from the agent's list names
// no field.
QString StoredField(const QString &sCampaignCod, int k, const QString &sValue);

// The customer-information entry of one stored field: on with its trimmed
// label and value when the text is the labelled form with a true flag and a
// label; a value keeps every "#" it holds.
void PresentField(const QString &sStored, bool &bEnabled, QString &sLabel, QString &sValue);

// The look-up: the record's named fields and customer information filled;
// false when the lead was not found or could not be read, or the id is not
// a number.
bool GetGenericLead(TOpenGenericLead &lead, const QString &sFindLeadID);

} // namespace LeadGenericLookup
