#pragma once

// Keeps the kernel's receive timestamps switched on while it lives.
//
// The kernel stamps received packets only while some socket on the machine
// asks for it, and turning that switch on or off costs several milliseconds
// (it rewrites running kernel code on every processor). The voice engine opens
// each call's media sockets with timestamps on and closes them when the call
// ends, so every incoming call paid that price before it could ring. While a
// hold lives the switch stays on, and a call's sockets only add to its count.
class ReceiveTimestampHold
{
public:
    ReceiveTimestampHold();
    ~ReceiveTimestampHold();
    ReceiveTimestampHold(const ReceiveTimestampHold &) = delete;
    ReceiveTimestampHold &operator=(const ReceiveTimestampHold &) = delete;

    // False when the system gave no socket: calls still work, only slower to ring.
    bool holding() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
