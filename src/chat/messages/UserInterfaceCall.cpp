/*
 * Passes both callables straight to EventDoor::Call, which does the rest.
 */
#include "chat/messages/UserInterfaceCall.h"

#include "platform/os/EventDoor.h"

void RunOnUserInterfaceThread(const std::function<void()> &call, const std::function<bool()> &abandon)
{
    EventDoor::Call(call, abandon);
}
