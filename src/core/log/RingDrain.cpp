/*
 * Moves log lines from a ring to an append function in batches. WritePending takes new lines only
 * once pending is empty, and its result decides how WriteUntilStopped rests before the next pass.
 * pending and nHeadWritten have no lock, so passes and TakeUnwritten must not overlap.
 */
#include "core/log/RingDrain.h"

#include "core/records/Variables.h"

#include <QThread>

namespace {

// Only a safety net: a pushed line and a stop request both wake the writer at once.
constexpr std::chrono::milliseconds nIdleLookMs{1000};

}

RingDrain::RingDrain(TFifo<QString> &ring, Encode encode, Append append)
    : source(ring), encodeLine(std::move(encode)), appendBytes(std::move(append))
{
}

RingDrain::PassResult RingDrain::WritePending()
{
    if (pending.empty()) {
        std::vector<QString> lines;
        source.TakeAll(lines);
        for (const QString &line : lines)
            pending.push_back(encodeLine(line));
    }
    if (pending.empty())
        return PassResult::Idle;

    // With lines of 10 and 8 bytes and 4 of the first already written, the block holds 6 + 8 = 14.
    // If 9 are taken, the first line is dropped, nHeadWritten becomes 3 and the pass counts as
    // Failed.
    QByteArray block = pending.front().mid(nHeadWritten);
    for (auto line = pending.begin() + 1; line != pending.end(); ++line)
        block += *line;
    qint64 nTaken = appendBytes(block, nHeadWritten > 0);

    // Drop what the file took: whole lines, then the start of the next one.
    while (nTaken > 0 && !pending.empty()) {
        const qsizetype nLeft = pending.front().size() - nHeadWritten;
        if (nTaken < nLeft) {
            nHeadWritten += nTaken;
            break;
        }
        nTaken -= nLeft;
        pending.pop_front();
        nHeadWritten = 0;
    }
    return pending.empty() ? PassResult::Wrote : PassResult::Failed;
}

void RingDrain::WriteUntilStopped(const std::atomic<bool> &stopRequested)
{
    while (MyAppInfo.bIsRunning && !stopRequested) {
        switch (WritePending()) {
        case PassResult::Wrote:
            QThread::msleep(1);
            break;
        case PassResult::Idle:
            // The condition repeats the loop's own test, so a stop ends the sleep as a new line
            // does.
            source.WaitForEntry(nIdleLookMs, [&] { return stopRequested || !MyAppInfo.bIsRunning; });
            break;
        case PassResult::Failed:
            QThread::msleep(250); // the disk refused: keep the lines and try again shortly
            break;
        }
    }
}

void RingDrain::Wake()
{
    source.WakeWaiting();
}

std::vector<QByteArray> RingDrain::TakeUnwritten(qsizetype &nFirstLineWritten)
{
    nFirstLineWritten = nHeadWritten;
    std::vector<QByteArray> lines(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    // Moving the lines out leaves emptied entries behind, so they are removed here.
    pending.clear();
    nHeadWritten = 0;
    std::vector<QString> waiting;
    source.TakeAll(waiting);
    for (const QString &line : waiting)
        lines.push_back(encodeLine(line));
    return lines;
}
