#pragma once

#include <functional>

class QObject;
class QTimer;

// A timer's ticks as outside events (EventDoor): a tick that comes while a
// handler or a box runs steps after it, and each tick that came meanwhile
// steps once, in a row. Once the door is closed (the close-down), a tick steps
// at once: the close-down's own waits count the ticks.
namespace DoorTimer {

// The step runs on the receiver's thread while the receiver lives.
void Connect(QTimer *timer, QObject *receiver, std::function<void()> step);

// True while a step runs for a tick that waited behind another: a count that
// must stand still while the agent answers a box leaves those ticks out.
bool CatchingUp();

} // namespace DoorTimer
