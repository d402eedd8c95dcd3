#pragma once

#include "telephony/commands/ServerCommandTable.h"

// Carries out the commands the reader takes, in the order taken, on the
// user-interface thread, one at a time, through the door of outside events. Each command first hands its
// acknowledgement to the background writer, which never waits for the
// database, and then acts, whatever the outcome of its own checks.
namespace ServerCommandRunner {

// Never waits: the command is handed to the door of outside events.
void Enqueue(const TServerCommandEntry &entry, TServerCommand command);

}
