#pragma once

#include "core/records/Fifo.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// Moves the lines waiting in a ring to a file, one batch per pass. A batch the
// file refuses stays here and goes first on the next pass; while it waits, new
// lines stay in the ring, so a lasting failure ends in the ring's full notice
// instead of growing without bound.
class RingDrain
{
public:
    enum class PassResult { Idle, Wrote, Failed };
    using Append = std::function<bool(const std::vector<QString> &)>;

    RingDrain(TFifo<QString> &ring, Append append);

    PassResult WritePending();
    // Passes until the program closes or stopRequested rises, resting briefly
    // after each pass and longer after a refusal.
    void WriteUntilStopped(const std::atomic<bool> &stopRequested);

private:
    TFifo<QString> &source;
    Append appendLines;
    std::vector<QString> pending;
};
