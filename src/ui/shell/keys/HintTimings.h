#pragma once

class QObject;

// Hints show at once and stay up 1,000,000 ms (until the pointer leaves).
// The filter that keeps them up lives as long as owner.
void ApplyHintTimings(QObject *owner);
