#pragma once

#include <QtGlobal>

#include <functional>

// Which login of this run the program is in. Work one login starts that may
// end after the next login has begun (a read on its own thread, a refresh
// wait, a single-shot) keeps the number it started under and delivers
// nothing once that number has changed. Deliver is the one way work on
// another thread reaches the program's state: the thread hands over what it
// read, and the step that writes the module's record and its ready flag runs
// on the user-interface thread, only while its login and owner are current
// (tools/check-owned-reads lists what bypasses it).
namespace LoginGeneration {

quint64 Current();
// A new login begins: whatever was started before belongs to another time.
void Begin();
// Runs step on the user-interface thread once it is free there, unless a
// login other than nLogin has begun by then.
void Deliver(quint64 nLogin, std::function<void()> step);
// The same, also dropped when stillOwner, asked on the user-interface thread,
// says the call, chat or selection the work was for is no longer the one
// being worked.
void Deliver(quint64 nLogin, std::function<bool()> stillOwner, std::function<void()> step);
// The same for a thread that needs the step done before it goes on: waits
// until the step has run or was dropped, and gives it up, unrun, once abandon
// answers true before it began (a thread asked to stop, whose stopper on the
// user-interface thread waits for it). On the user-interface thread the step
// runs at once. True when the step ran.
bool DeliverAndWait(quint64 nLogin, const std::function<void()> &step, const std::function<bool()> &abandon);

} // namespace LoginGeneration
