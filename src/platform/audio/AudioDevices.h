#pragma once

#include <QString>

#include <functional>

// How many audio devices the machine offers, as the login checks them before
// the softphone may start. The first count loads the sound module (see
// SoundModule.h), on the thread that asks; without it the machine counts none.
namespace AudioDevices {

int OutputCount();
int InputCount();

// The names of the output and input the sound server uses for a sound that
// names none, as the desktop has chosen them at the moment of asking (a
// headset plugged in may become the default); empty without a device or
// without the sound module.
QString DefaultOutputName();
QString DefaultInputName();

// Replaces the machine's counts, so that tests do not depend on the sound
// hardware of the machine they run on; empty functions restore the machine's.
void SetCountsForTests(std::function<int()> outputs, std::function<int()> inputs);

} // namespace AudioDevices
