#pragma once

// Whether the PulseAudio server the process would reach takes connections.
// The voice engine's PulseAudio card crashes as a call's media starts when
// its server has gone (restarting, or ended with the session), so the SIP
// layer looks before it opens a card. Only local sockets are looked at
// (PULSE_SERVER's "unix:" entries and bare paths, else the runtime folder's
// socket); a server named any other way counts as present.
namespace SoundServerProbe {

bool Answers();

} // namespace SoundServerProbe
