#pragma once

#include "telephony/commands/ServerCommandTable.h"

// Carries out the commands the reader takes, in the order taken, on the
// user-interface thread, one at a time, through the door of outside events.
// Each command's acknowledgement is handed to the background writer as the
// command is taken, so the platform learns at once that it arrived, also
// while a box holds the command itself; the command then acts, whatever the
// outcome of its own checks.
namespace ServerCommandRunner {

// From the reader's thread; never waits: the acknowledgement goes to the
// background writer and the command to the door of outside events.
void Enqueue(const TServerCommandEntry &entry, TServerCommand command);

}
