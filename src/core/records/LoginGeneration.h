#pragma once

#include <QtGlobal>

#include <functional>

// Which login of this run the program is in. Work one login starts that may
// end after the next login has begun (a read on its own thread, a refresh
// wait, a single-shot) keeps the number it started under and delivers
// nothing once that number has changed.
namespace LoginGeneration {

quint64 Current();
// A new login begins: whatever was started before belongs to another time.
void Begin();
// Runs step on the user-interface thread once it is free there, unless a
// login other than nLogin has begun by then.
void Deliver(quint64 nLogin, std::function<void()> step);

} // namespace LoginGeneration
