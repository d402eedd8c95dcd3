#pragma once

#include <QDateTime>
#include <QStringList>

// The service-level rule of a lead list row.
namespace LeadSla {

// True when the row's service time ran out strictly before tServerNow: the
// lead is active, not contacted, under a service time of whole seconds and
// has a hand-over date. A row already flagged expired stays expired.
bool Expired(const QStringList &vRow, const QDateTime &tServerNow);

// True when the scan should flag the row now: it runs out and is not flagged yet.
bool RunsOut(const QStringList &vRow, const QDateTime &tServerNow);

} // namespace LeadSla
