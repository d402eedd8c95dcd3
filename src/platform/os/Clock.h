#pragma once

#include <QDateTime>

#include <functional>

// The one source of "now" for logic that depends on the time of day, so that
// tests can move it.
namespace Clock {

QDateTime Now();

// Milliseconds since 1970 (UTC): cheap, for callers that only need to see
// the time move on.
qint64 CurrentMSecsSinceEpoch();

// Replaces the clock; an empty function restores the system clock.
void SetForTests(std::function<QDateTime()> now);

} // namespace Clock
