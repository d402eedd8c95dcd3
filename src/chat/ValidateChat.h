#pragma once

#include <mutex>

// The chat controller.
class TValidateChat
{
public:
    TValidateChat();

    // Copies MyAppControl.bInDND into the chat's own flag (always on while the
    // program is forced to end) for position nChatPos (0 to 9).
    bool SetDoNotDisturb(int nChatPos, bool bForce);

    // Guards the ring of outgoing chat messages.
    std::mutex crsChatSendMsgFifo;
};

extern TValidateChat *ValidateChat;
