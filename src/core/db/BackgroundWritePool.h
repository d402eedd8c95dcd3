#pragma once

#include "core/db/BackgroundWrite.h"
#include "core/db/dtmDataTalk.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class TRunQuerySQLThread;

// The background statement threads. A few of them stay after their statement,
// each keeping its own database connection open for the next one (a
// connection serves only the thread that opened it), so a write costs a
// statement instead of a new connection. Writes that find every kept thread
// busy wait for the first to be free, unless all of those have been held up
// for a while (a server that does not answer): then every waiting write gets
// a thread of its own, which leaves once nothing waits, so a write waits for
// its own connection attempts only, as it would on a thread of its own.
// Writes that share an order key never run side by side: the next one of a
// key waits until the one before it has finished. A write that gives up for
// want of a database takes the ones of its key held behind it to the journal,
// in order, instead of each starting its own connection attempts; at
// close-down, once a write has found no database, every write still waiting
// goes straight to the journal.

class BackgroundWritePool
{
public:
    // Every desktop keeps these open on the master all day: few, so hundreds of
    // agents do not fill the server's connections.
    static constexpr int nKeptThreads = 2;
    static constexpr std::chrono::milliseconds heldUpAfter{1000};

    static BackgroundWritePool &Instance();

    void Submit(BackgroundWrite write);
    // True once every submitted statement has finished (run or journaled).
    bool WaitForAll(int nMilliseconds);
    // True once every submitted statement of the order key has finished.
    bool WaitForKey(const QString &sKey, int nMilliseconds);
    // True once every submitted session write (SessionWriteScope) has finished.
    bool SessionWritesFinished();
    // Ends every thread once it has finished what waits, closing their
    // connections; false when time ran out. Later writes start new threads.
    bool CloseAll(int nMilliseconds);

    // For a statement thread: marks its last statement finished with its
    // outcome and answers the next one, waiting for it when the thread is
    // kept; nothing when the thread should leave.
    std::optional<BackgroundWrite> Next(TRunQuerySQLThread *thread, WriteOutcome lastOutcome);
    // For a statement thread: its connection is closed and it is ending.
    void Left();

private:
    struct ThreadState {
        bool bKept = false;
        bool bBusy = false;
        std::chrono::steady_clock::time_point busySince;
        std::optional<BackgroundWrite> assigned;
        QString sRunningKey;
        bool bRunningSessionWrite = false;
    };

    // Without a first statement the thread takes the longest waiting one.
    void StartThread(bool bKept, std::optional<BackgroundWrite> first);
    bool KeptThreadsHeldUp() const;
    // Whether the write may start now: no write of its key runs or waits before it.
    bool MayStart(const BackgroundWrite &write, std::size_t nWaitingBefore) const;
    // The first waiting write that may start, taken out of the queue.
    std::optional<BackgroundWrite> TakeStartable();
    // The first waiting write of the key, taken out of the queue.
    std::optional<BackgroundWrite> TakeHeldBehind(const QString &sKey);
    bool Ending() const;
    bool KeyFinished(const QString &sKey) const;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<BackgroundWrite> waiting;
    std::set<QString> runningKeys;
    std::map<TRunQuerySQLThread *, ThreadState> threads;
    // Kept threads with nothing to do, the one that finished last at the back.
    std::vector<TRunQuerySQLThread *> idle;
    int nKept = 0;
    int nUnfinished = 0;
    int nSessionUnfinished = 0;
    int nAlive = 0;
    bool bClosing = false;
    // A write found no database during the close-down.
    bool bAwayAtCloseDown = false;
};
