#pragma once

#include <QtGlobal>

#include <optional>

// The moment, on the steady clock, at which the server's date and time were
// read with the agent's login row. The clock that carries them forward counts
// from that moment, so the loading that follows the read costs it no time.
namespace ServerTimeRead {

// Called as the row's values are copied.
void Mark();

// The moment of the last read not yet taken, once.
std::optional<qint64> Take();

} // namespace ServerTimeRead
