#pragma once

#include <functional>

// How many audio devices the machine offers, as the login checks them before
// the softphone may start.
namespace AudioDevices {

int OutputCount();
int InputCount();

// Replaces the machine's counts, so that tests do not depend on the sound
// hardware of the machine they run on; empty functions restore the machine's.
void SetCountsForTests(std::function<int()> outputs, std::function<int()> inputs);

} // namespace AudioDevices
