#pragma once

// The server-command channel of the working day: one reader of the ring of
// NOTIFY texts, from the start of the day until the program ends.
namespace ServerCommandChannel {

// Empties and opens the ring and starts the reader; true when it runs.
bool Start();
// Ends the reader; texts that arrive afterwards are dropped.
void Stop();
// Waits until the reader has handed on every text stored so far, so that a
// command is in the door before whatever arrived after it; a reader that
// does not answer within a short bound is not waited for.
void WaitUntilHandedOn();

}
