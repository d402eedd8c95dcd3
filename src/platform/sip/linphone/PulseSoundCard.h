#pragma once

struct _MSFactory;

// The voice engine's PulseAudio cards, in place of the engine's own. Those
// drop a closing stream's last reference off the server link's lock, from
// the core's thread, while the link's thread runs: freeing the sound still
// queued in the stream answers the server through the link's main loop, and
// two threads driving one loop at once abort the process in the middle of a
// call. These cards keep every call into the link under its lock; they carry
// the same driver name and device names, so the devices the agent chose hold.
namespace PulseSoundCard {

// Replaces the engine's PulseAudio cards among the factory's; the core then
// reads its cards again to take these.
void Install(_MSFactory *factory);

} // namespace PulseSoundCard
