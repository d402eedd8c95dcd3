#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// A ring of 2000 slots with write and read positions, guarded by its own lock.
// It is full when the slot after the write position is the read position, so
// at most 1999 entries wait. Its reader may sleep until an entry arrives.
template <typename Entry>
struct TFifo {
    static constexpr int nSize = 2000;

    std::array<Entry, nSize> vFifo{};
    int nWP = 0;
    int nRP = 0;
    std::mutex lock;
    std::condition_variable entryArrived;

    static constexpr int NextPosition(int nPos) { return nPos + 1 == nSize ? 0 : nPos + 1; }

    // Stores the entry; when the ring is full returns false and gives the
    // position that was refused in nRefused.
    bool Push(Entry entry, int &nRefused)
    {
        const std::lock_guard guard(lock);
        const int nNext = NextPosition(nWP);
        if (nNext == nRP) {
            nRefused = nNext;
            return false;
        }
        vFifo[static_cast<std::size_t>(nWP)] = std::move(entry);
        nWP = nNext;
        entryArrived.notify_one();
        return true;
    }

    // Blocks until an entry waits, stop() answers true (asked again on each
    // WakeWaiting) or the time is up.
    template <typename Stop>
    void WaitForEntry(std::chrono::milliseconds timeout, Stop stop)
    {
        std::unique_lock guard(lock);
        entryArrived.wait_for(guard, timeout, [&] { return nRP != nWP || stop(); });
    }

    void WakeWaiting()
    {
        // Taken so that a waiter is either asleep already or has yet to ask stop().
        { const std::lock_guard guard(lock); }
        entryArrived.notify_all();
    }

    // Moves every waiting entry, oldest first, to the end of out.
    void TakeAll(std::vector<Entry> &out)
    {
        const std::lock_guard guard(lock);
        while (nRP != nWP) {
            out.push_back(std::move(vFifo[static_cast<std::size_t>(nRP)]));
            vFifo[static_cast<std::size_t>(nRP)] = Entry{};
            nRP = NextPosition(nRP);
        }
    }

    void Clear()
    {
        const std::lock_guard guard(lock);
        vFifo.fill(Entry{});
        nWP = 0;
        nRP = 0;
    }
};

using TGenericFifo = TFifo<QString>;

struct TQuerySQLErrorFifo : TFifo<QString> {};

struct TSIPDataInfo {
    QString sMsg;
    int nSeq = 0;
};

struct TSIPMsgNotifyFifo : TFifo<TSIPDataInfo> {
    bool bRunning = false;
};
