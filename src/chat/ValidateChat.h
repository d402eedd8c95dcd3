#pragma once

#include <mutex>

// The chat controller.
class TValidateChat
{
public:
    TValidateChat();

    // Guards the ring of outgoing chat messages.
    std::mutex crsChatSendMsgFifo;
};

extern TValidateChat *ValidateChat;
