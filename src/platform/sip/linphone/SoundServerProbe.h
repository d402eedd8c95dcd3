#pragma once

// Whether the PulseAudio server the process would reach takes connections.
// A call's media gets no sound from a PulseAudio card whose server has gone
// (restarting, or ended with the session), so the SIP layer looks before it
// opens a card and gives the call silence instead. Only local sockets are looked at
// (PULSE_SERVER's "unix:" entries and bare paths, else the runtime folder's
// socket); a server named any other way counts as present.
namespace SoundServerProbe {

bool Answers();

} // namespace SoundServerProbe
