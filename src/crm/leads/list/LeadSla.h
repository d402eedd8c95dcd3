#pragma once

#include <QDateTime>
#include <QStringList>

// The service-level rule of a lead list row.
namespace LeadSla {

// True when the row is flagged expired or its service time ran out: a row
// already flagged stays expired.
bool Expired(const QStringList &vRow, const QDateTime &tServerNow);

// True when the row's service time ran out strictly before tServerNow,
// whatever its flag says: the lead is active, not contacted, under a service
// time of whole seconds and has a hand-over date.
bool PastDeadline(const QStringList &vRow, const QDateTime &tServerNow);

} // namespace LeadSla
