#pragma once

#include <QDate>
#include <QString>

// The appointments made at classifications that count against a
// classification's per-day limits, kept in memory while the agent stays
// logged in: seeded once from the first list read after login and grown by
// each appointment a classification stores for the agent.
namespace DatebookClassificationControl {

inline constexpr int nCapacity = 1000;

// Sizes the counters and asks the next list read to seed them.
void SetUpAtLogin();

// Adds one entry; past the capacity the entry is dropped and logged.
void Inc(const QString &sID, const QDate &tCreationDate, const QDate &tEventDate);
// -1 when the count fails.
int CountByCreationDate(const QDate &tCreationDate);
int CountByEventDate(const QDate &tEventDate);

// The seeding from the list as the read left it: the agent's own
// appointments made at a classification, created on or after the login day
// and falling on or after it.
void SetVarClassificationControl();

} // namespace DatebookClassificationControl
