#pragma once

#include "core/records/Fifo.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

// Moves the lines waiting in a ring to a file, one batch per pass. What the
// file did not take stays here, to the byte, and goes first on the next pass,
// so a line is never written twice nor cut; while it waits, new lines stay in
// the ring, and a lasting failure ends in the ring's full notice instead of
// growing without bound.
class RingDrain
{
public:
    enum class PassResult { Idle, Wrote, Failed };
    // The bytes of one line as the file holds it, line end included.
    using Encode = std::function<QByteArray(const QString &sLine)>;
    // Appends the bytes and answers how many the file took. bContinuesLine:
    // they begin inside a line that an earlier append started, so they belong
    // to the same file.
    using Append = std::function<qint64(const QByteArray &bytes, bool bContinuesLine)>;

    RingDrain(TFifo<QString> &ring, Encode encode, Append append);

    PassResult WritePending();
    // Passes until the program closes or stopRequested rises, resting briefly
    // after each pass and longer after a refusal. With nothing to write it
    // sleeps until a line arrives: idle writers cost nothing.
    void WriteUntilStopped(const std::atomic<bool> &stopRequested);
    // Wakes WriteUntilStopped to look at its stop flag.
    void Wake();

    // The lines not yet written whole, oldest first and each as encoded: the
    // refused batch, then what still waits in the ring; and how many bytes of
    // the first one the file already holds. Nothing is kept afterwards.
    std::vector<QByteArray> TakeUnwritten(qsizetype &nFirstLineWritten);

private:
    TFifo<QString> &source;
    Encode encodeLine;
    Append appendBytes;
    std::deque<QByteArray> pending;
    qsizetype nHeadWritten = 0;
};
