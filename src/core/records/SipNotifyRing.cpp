/*
 * Stores server texts in a fixed ring and numbers them. Store and Reset take ring.lock themselves,
 * while CloseLocked relies on its caller holding it; that lock also guards bOpen, the single flag
 * that makes Store refuse texts.
 */
#include "core/records/SipNotifyRing.h"

namespace SipNotifyRing {

namespace {

// Read and written under the ring's lock.
bool bOpen = false;

}

// Gives up before touching a slot, so a refused text uses no number.
int Store(TSIPMsgNotifyFifo &ring, const QString &sMsg)
{
    const std::lock_guard guard(ring.lock);
    if (!bOpen)
        return -2;
    // One slot stays empty, because nWP equal to nRP has to mean an empty ring and not a full one.
    const int nNext = TSIPMsgNotifyFifo::NextPosition(ring.nWP);
    if (nNext == ring.nRP)
        return nNext;
    TSIPDataInfo &slot = ring.vFifo[static_cast<std::size_t>(ring.nWP)];
    slot.sMsg = sMsg;
    if (!ring.bRunning) {
        // Reset left nSeq at 0, so the first text gets 1.
        slot.nSeq += 1;
        ring.bRunning = true;
    } else {
        // Position 0 follows the last slot, so numbering carries on across the wrap.
        const int nPrevious = ring.nWP == 0 ? TSIPMsgNotifyFifo::nSize - 1 : ring.nWP - 1;
        slot.nSeq = ring.vFifo[static_cast<std::size_t>(nPrevious)].nSeq + 1;
    }
    ring.nWP = nNext;
    return -1;
}

void Reset(TSIPMsgNotifyFifo &ring, bool bOpenRing)
{
    const std::lock_guard guard(ring.lock);
    ring.vFifo.fill(TSIPDataInfo{});
    ring.nWP = 0;
    ring.nRP = 0;
    ring.bRunning = false;
    // Set under the same lock, so no Store sees a half-cleared ring.
    bOpen = bOpenRing;
}

void CloseLocked()
{
    bOpen = false;
}

}
