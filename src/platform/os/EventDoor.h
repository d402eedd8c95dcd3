#pragma once

#include <functional>

// The one way into the user-interface thread for what happens outside the
// handler running there: the server's commands, the SIP line's events, the
// threads' and reads' deliveries, a second start's hand-off, the session's
// end. An event is delivered once the handler running when it came has
// returned and no box or pump holds the thread (NestedLoop), in the order the
// events came, each exactly once; none is dropped or refused for coming early.
// Once the close-down has begun, nothing more is delivered: the controllers
// the events would reach are on their way out.
namespace EventDoor {

// From any thread; never waits.
void Post(std::function<void()> event);

// As Post, for what ends the working day (the session's end, the server's
// logout): the boxes and pumps that hold the thread are put away unanswered,
// so that it is delivered after the events that came before it.
void PostEndingBoxes(std::function<void()> event);

// From a thread other than the user-interface thread: posts the event and
// waits until it has been delivered; gives it up, undelivered, once abandon
// answers true before its delivery began (looked at every few milliseconds).
// On the user-interface thread it runs at once. True when it was delivered.
bool Call(std::function<void()> event, const std::function<bool()> &abandon);

// User-interface thread: no event is delivered from now on, until Open.
void Close();
void Open();
bool Closed();

// User-interface thread: what waits is delivered, once nothing holds it.
void Wake();

} // namespace EventDoor
