#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>
#include <mutex>
#include <optional>

// One message the agent's side wrote into a chat, waiting to be stored.
struct TChatSendEntry {
    int nChatPos = 0;
    TChatType_OPT tChatType = CHAT_TYPE_AGENT;
    QString sMsg;
    // The agent's chosen file, the name it is stored and shown under and the
    // path of its copy in the position's folder; all empty for a text.
    QString sFileNameAndDirectory;
    QString sInternalFileName;
    QString sDestFile;
    qint64 nHistID = -1;
    int nResponseDuration = 0;
};

// The ring of outgoing chat messages: 2000 slots, full when one slot short of
// the reader, so at most 1999 wait. Writers and the sender may call it from
// any thread; its lock is held only while a slot is copied in or out.
class ChatSendRing
{
public:
    static constexpr int nSlots = 2000;

    // False when the ring is full; nNextWP is then the slot that would have been written.
    bool Push(const TChatSendEntry &entry, int &nNextWP);
    // The oldest entry, left in its slot until Pop.
    std::optional<TChatSendEntry> Front() const;
    void Pop();
    int Count() const;

private:
    mutable std::mutex lock;
    std::array<TChatSendEntry, nSlots> vSlots{};
    int nWP = 0;
    int nRP = 0;
};
