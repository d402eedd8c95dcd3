#pragma once

#include "platform/os/EventDoor.h"

#include <functional>

// Queues call to the user-interface thread, from any thread, through the door of outside events.
inline void OnUserInterface(std::function<void()> call)
{
    EventDoor::Post(std::move(call));
}
