/*
 * Moves two indices round a fixed array: nWP is the next slot to write, nRP the oldest entry, and
 * equal indices mean empty, hence the slot left free.
 */
#include "chat/messages/ChatSendRing.h"

bool ChatSendRing::Push(const TChatSendEntry &entry, int &nNextWP)
{
    std::lock_guard guard(lock);
    nNextWP = nWP + 1 == nSlots ? 0 : nWP + 1;
    if (nNextWP == nRP)
        return false;
    vSlots[static_cast<std::size_t>(nWP)] = entry;
    nWP = nNextWP;
    return true;
}

std::optional<TChatSendEntry> ChatSendRing::Front() const
{
    std::lock_guard guard(lock);
    if (nRP == nWP)
        return std::nullopt;
    return vSlots[static_cast<std::size_t>(nRP)];
}

void ChatSendRing::Pop()
{
    std::lock_guard guard(lock);
    if (nRP == nWP)
        return;
    vSlots[static_cast<std::size_t>(nRP)] = TChatSendEntry{};
    nRP = nRP + 1 == nSlots ? 0 : nRP + 1;
}

int ChatSendRing::Count() const
{
    std::lock_guard guard(lock);
    // After a wrap, nRP 1998 and nWP 3 give 2000 - 1998 + 3 = 5.
    return nWP >= nRP ? nWP - nRP : nSlots - nRP + nWP;
}
