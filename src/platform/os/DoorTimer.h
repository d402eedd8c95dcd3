#pragma once

#include <functional>

class QObject;
class QTimer;

// A timer's ticks as outside events (EventDoor): a tick that comes while a
// handler or a box runs steps after it, and the ticks that come meanwhile make
// one step. Once the door is closed (the close-down), a tick steps at once:
// the close-down's own waits count the ticks.
namespace DoorTimer {

// The step runs on the receiver's thread while the receiver lives.
void Connect(QTimer *timer, QObject *receiver, std::function<void()> step);

} // namespace DoorTimer
