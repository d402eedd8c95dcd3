#pragma once

#include "core/records/ModuleRecords.h"

#include <QList>
#include <QStringList>

#include <vector>

// The agent's leads that have a phone number, looked up in the leads list.
namespace LeadPhoneLookup {

// Two numbers name the same phone when their digits are equal, or when one
// ends with the other and the shorter has at least 8 digits (a country or
// area code in front of the same line).
bool SameNumber(const QString &sFirst, const QString &sSecond);

// One row per workable lead, from the last slot to the first, at its first
// phone that is the number: lead id, name, that phone's id, queue id.
QList<QStringList> LeadsWithNumber(int nTotal, const QList<QStringList> &vTable,
                                   const std::vector<TCRMGenericDBInfo> &vFlags, const QString &sPhoneNumber);

// The same over a locked copy of the list; the count of rows found, 0 when
// the copy fails.
int GetLeadsByPhoneNumber(const QString &sPhoneNumber, QList<QStringList> &tResultArray);

} // namespace LeadPhoneLookup
