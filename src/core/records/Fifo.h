#pragma once

#include <QString>

#include <array>
#include <mutex>
#include <vector>

// A ring of 2000 slots with write and read positions, guarded by its own lock.
// It is full when the slot after the write position is the read position, so
// at most 1999 entries wait.
template <typename Entry>
struct TFifo {
    static constexpr int nSize = 2000;

    std::array<Entry, nSize> vFifo{};
    int nWP = 0;
    int nRP = 0;
    std::mutex lock;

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
        return true;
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

// The server-command ring. A slot keeps its text and number after it has
// been read: the reader compares each new text with the earlier ones still
// held to drop a command sent twice.
struct TSIPMsgNotifyFifo : TFifo<TSIPDataInfo> {
    bool bRunning = false;
    // Texts are taken only while a reader runs.
    bool bOpen = false;

    // Stores and numbers the text (1, 2, 3... after a reset). -1 when stored;
    // otherwise the refused position of a full ring, or -2 while closed.
    int Store(const QString &sMsg)
    {
        const std::lock_guard guard(lock);
        if (!bOpen)
            return -2;
        const int nNext = NextPosition(nWP);
        if (nNext == nRP)
            return nNext;
        TSIPDataInfo &slot = vFifo[static_cast<std::size_t>(nWP)];
        slot.sMsg = sMsg;
        if (!bRunning) {
            slot.nSeq += 1;
            bRunning = true;
        } else {
            slot.nSeq = vFifo[static_cast<std::size_t>(nWP == 0 ? nSize - 1 : nWP - 1)].nSeq + 1;
        }
        nWP = nNext;
        return -1;
    }

    // Empties every slot, opens or closes the ring, and starts the numbering again.
    void Reset(bool bOpenRing)
    {
        const std::lock_guard guard(lock);
        vFifo.fill(TSIPDataInfo{});
        nWP = 0;
        nRP = 0;
        bRunning = false;
        bOpen = bOpenRing;
    }
};
