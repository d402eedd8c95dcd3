#pragma once

// The server-command channel of the working day: one reader of the ring of
// NOTIFY texts, from the start of the day until the program ends.
namespace ServerCommandChannel {

// Empties and opens the ring and starts the reader; true when it runs.
bool Start();
// Ends the reader; texts that arrive afterwards are dropped.
void Stop();

}
