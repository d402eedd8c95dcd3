#pragma once

#include <QtGlobal>

#include <functional>

// A clock that only moves forward, at the rate of real time, whatever happens
// to the machine's date and time; tests can move it.
namespace SteadyClock {

// Milliseconds since an arbitrary start.
qint64 ElapsedMs();

// Replaces the clock; an empty function restores the real one.
void SetForTests(std::function<qint64()> elapsedMs);

} // namespace SteadyClock
